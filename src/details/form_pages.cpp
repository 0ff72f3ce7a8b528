/*
 * Turns parts of a form into table pages: views, indexes, join information, results list fields
 * and sort order. The views come from an SQL query and the join criteria from a server process,
 * while the other pages only convert lists already read with the form. Those resolve field ids
 * through the catalog and take over its unreadable mark, as names cannot be found without it.
 */
#include "details/form_pages.h"

#include <array>

#include "arapi/ar_operations.h"
#include "arvocab/ar_quoting.h"
#include "common/ar/sql_cells.h"
#include "common/ar/sql_text.h"
#include "common/texts/code_texts.h"
#include "details/page_reads.h"

namespace veltrane {

std::string VuiTypeText(std::string_view typeCode) {
  static constexpr std::array<const char*, 5> kTypes = {"None", "Windows",
                                                        "Web (Fields Relative Position)",
                                                        "Web (Fields Fixed Position)", "Wireless"};
  // Exactly one character from 0 to 4 passes, which keeps the array index in range: "2" gives "Web
  // (Fields Relative Position)", while "12" and an empty code give an empty text.
  if (typeCode.size() != 1 || typeCode[0] < '0' || typeCode[0] > '4') return {};
  return kTypes[static_cast<std::size_t>(typeCode[0] - '0')];
}

std::string FormViewsStatement(const std::string& formName) {
  // FormViewsPage reads the columns by position (0 id, 1 name, 2 type, 3 locale), so a change of
  // order here must be made there too.
  return "SELECT a.vuiId, a.vuiName, a.vuiType, a.locale FROM vui a, arschema b WHERE a.schemaId "
         "= b.schemaId AND b.name = '" +
         SqlQuoted(formName) + "'";
}

PageList FormViewsPage(arapi::ARControlStruct control, const std::string& formName,
                       LoadFailures& failures) {
  PageList page{{}, {{"View Name", "ID", "Type", "Local"}, {}}, false};
  const auto rows = ReadSqlRows(control, FormViewsStatement(formName), failures);
  // No result means the query failed; a form without views gives an empty page that still counts
  // as readable.
  if (!rows) {
    page.unreadable = true;
    return page;
  }
  for (int row = 0; row < static_cast<int>(rows->numItems()); ++row) {
    page.table.rows.push_back({GetSQLText(row, 1, *rows), GetSQLText(row, 0, *rows),
                               VuiTypeText(GetSQLText(row, 2, *rows)), GetSQLText(row, 3, *rows)});
  }
  return page;
}

PageList FormIndexesPage(const arapi::ARIndexList& indexes, const FormFieldCatalog& fields) {
  PageList page{{}, {{"Index Id", "Unique Index", "Index Definition"}, {}}, fields.unreadable};
  for (std::size_t i = 0; i < indexes.indexList.size(); ++i) {
    const arapi::ARIndexStruct& index = indexes.indexList[i];
    std::string definition;
    for (std::uint32_t id : index.fieldIds) {
      const FormField* field = fields.Find(id);
      // Ids the catalog lacks are left out. The separator depends on the text so far, not on the
      // position, so a skipped first field leaves no stray "; ".
      if (field == nullptr) continue;
      if (!definition.empty()) definition += "; ";
      definition += field->name;
    }
    // The id shown is the place in the list counted from 1, so the first index shows 1.
    page.table.rows.push_back({std::to_string(i + 1), index.unique ? "Yes" : "No", definition});
  }
  return page;
}

std::vector<std::string> JoinTypeChoices() { return {"Inner", "Outer"}; }

JoinInformation JoinInformationOf(arapi::ARControlStruct control, const arapi::ARJoinSchema& join) {
  // Outer gives 1 and any other option 0, matching the positions in JoinTypeChoices.
  JoinInformation info{
      join.memberA, join.memberB, join.option == arapi::AR_JOIN_OPTION_OUTER ? 1u : 0u, {}};
  std::string encoded;
  arapi::ARStatusList status;
  // The qualifier has to be encoded first, because its text is the last argument of the command
  // below.
  arapi::AREncodeARQualifierStruct(&control, &join.joinQual, &encoded, &status);
  // The next call reuses this list, so the first call's messages are released before it.
  arapi::FreeARStatusList(&status);
  const std::string command = "Application-Format-Qual-SField " +
                              arapi::QuoteProcessArgument(join.memberA) + " " +
                              arapi::QuoteProcessArgument(join.memberB) + " " + encoded;
  int returnStatus = 0;
  arapi::ARExecuteProcess(&control, command, &returnStatus, &info.criteria, &status);
  arapi::FreeARStatusList(&status);
  return info;
}

PageList ResultsListFieldsPage(const arapi::AREntryListFieldList& listFields,
                               const FormFieldCatalog& fields) {
  PageList page{{}, {{"Field Name", "Separator", "Width"}, {}}, fields.unreadable};
  for (const arapi::AREntryListFieldStruct& entry : listFields.fieldsList) {
    const FormField* field = fields.Find(entry.fieldId);
    // Unlike on the index page, an unknown field keeps its row, with an empty name beside its
    // separator and width.
    page.table.rows.push_back({field != nullptr ? field->name : std::string(), entry.separator,
                               std::to_string(entry.columnWidth)});
  }
  return page;
}

PageList SortPage(const arapi::ARSortList& sortList, const FormFieldCatalog& fields) {
  PageList page{
      {}, {{"Field Name", "Field Id", "Field Type", "Sort Order"}, {}}, fields.unreadable};
  for (const arapi::ARSortStruct& entry : sortList.sortList) {
    const FormField* field = fields.Find(entry.fieldId);
    // An unknown field still shows its id, with "Unknown" as its type; any order other than
    // ascending reads as "Descending".
    page.table.rows.push_back(
        {field != nullptr ? field->name : std::string(), std::to_string(entry.fieldId),
         field != nullptr ? DataTypeText(field->dataType) : "Unknown",
         entry.sortOrder == arapi::AR_SORT_ASCENDING ? "Ascending" : "Descending"});
  }
  return page;
}

}  // namespace veltrane
