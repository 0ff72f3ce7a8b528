/*
 * Documents forms that are fetched together in one server call, giving each form the server has a
 * page of its own and a row for the home page. FormDocumentation holds the results: Fetch must
 * succeed before Document is called, and Document then reads the form's facts, writes its page and
 * returns its row. Building a page's navigation also writes the form's lists into the same folder.
 * WriteFormsHTML drives this through the home page loop, WriteFormPagesHTML through a plain loop
 * that drops the rows.
 */
#include "htmldoc/form_pages.h"

#include "arapi/ar_operations.h"
#include "arapi/server_session.h"
#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "common/ar/sql_text.h"
#include "common/operation_flags.h"
#include "common/texts/code_texts.h"
#include "common/texts/time_texts.h"
#include "htmldoc/form_kind_lists.h"
#include "htmldoc/home_pages.h"
#include "htmldoc/html_pieces.h"
#include "htmldoc/kind_pages.h"
#include "htmldoc/page_names.h"
#include "htmldoc/workflow_texts.h"

namespace veltrane {
namespace {

// One row of the vui table as text; type still holds the table's code, which ViewTypeText turns
// into words when the box is built.
struct ViewRow {
  std::string id;
  std::string name;
  std::string type;
};

// What the server's tables say of a form: its id, field and view counts and its views.
struct FormFacts {
  std::string schemaId;
  std::string numFields;
  std::string numVuis;
  std::vector<ViewRow> views;
};

// Asks for the views and the form's own columns with one join, and falls back to the form's row
// alone when the join is empty. If that gives nothing either, the facts stay empty and the page
// shows empty values.
FormFacts ReadFormFacts(const arapi::ARControlStruct& control, const std::string& form) {
  FormFacts facts;
  arapi::ARValueListList rows;
  RunSQL(
      "SELECT a.vuiId, a.vuiName, a.vuiType, b.numFields, b.numVuis, b.schemaId FROM vui a, "
      "arschema b WHERE b.name = '" +
          SqlQuoted(form) + "' AND a.schemaId = b.schemaId",
      &rows, control, {}, false);
  const int count = static_cast<int>(rows.valueListList.size());
  if (count > 0) {
    // The join repeats the form's columns on each view row, so the first row is enough for them.
    facts.numFields = GetSQLText(0, 3, rows);
    facts.numVuis = GetSQLText(0, 4, rows);
    facts.schemaId = GetSQLText(0, 5, rows);
    for (int row = 0; row < count; ++row) {
      facts.views.push_back(
          {GetSQLText(row, 0, rows), GetSQLText(row, 1, rows), GetSQLText(row, 2, rows)});
    }
    return facts;
  }
  // A form without views still has its own row.
  RunSQL("SELECT schemaId, numFields, numVuis FROM arschema WHERE name = '" + SqlQuoted(form) + "'",
         &rows, control, {}, false);
  if (!rows.valueListList.empty()) {
    facts.schemaId = GetSQLText(0, 0, rows);
    facts.numFields = GetSQLText(0, 1, rows);
    facts.numVuis = GetSQLText(0, 2, rows);
  }
  return facts;
}

// The forms one get-several call returned, parallel to the names asked for.
class FormDocumentation {
 public:
  // Folder, settings and groups are kept by reference and must outlive this object; the control is
  // copied.
  FormDocumentation(ExportFolder& folder, const arapi::ARControlStruct& control,
                    const HtmlSettings& settings, const arapi::ARGroupInfoList& groups)
      : m_folder(folder),
        m_control(control),
        m_settings(settings),
        m_groups(groups),
        m_serverText(ServerText(control.server)) {}

  // Fetches the named forms; false when the server gave none of them.
  bool Fetch(const std::vector<std::string>& names) {
    arapi::ARNameList asked{names};
    const arapi::ARUnsignedIntList types{{arapi::AR_LIST_SCHEMA_ALL_WITH_HIDDEN}};
    arapi::ARStatusList status;
    arapi::ARGetMultipleSchemas(&m_control, 0, &types, &asked, &m_exists, &m_names, &m_schemas,
                                &m_permissions, nullptr, nullptr, nullptr, &m_indexes, nullptr,
                                &m_helpTexts, &m_timestamps, nullptr, &m_lastChanged, &m_diaries,
                                nullptr, &status);
    const std::string failure = FailureOf(status);
    // A failure is noted but does not end the fetch, so forms that came back all the same are
    // still documented.
    if (!failure.empty()) m_folder.Tally().serverFailure = failure;
    for (int i = 0; i < Count(); ++i) {
      if (Exists(i)) {
        m_documented.push_back(m_names.nameList[At(i)]);
      } else {
        // Missing names are taken from the returned list, so a call that returns no names adds
        // none here and the server failure is what tells of it.
        m_folder.Tally().namesMissing.push_back(m_names.nameList[At(i)]);
      }
    }
    return !m_documented.empty();
  }

  int Count() const { return static_cast<int>(m_names.nameList.size()); }
  bool Exists(int i) const {
    // An exists list shorter than the name list counts as "not there" for the rest, which keeps
    // the index in range.
    return At(i) < m_exists.booleanList.size() && m_exists.booleanList[At(i)] != 0;
  }

  // The form's row of the home page, after writing its page; documented is the form's place
  // among the forms the server has.
  std::string Document(int i, std::size_t documented) {
    // The two indexes differ once a name is missing. With A, B and C asked for and B gone, C has i
    // = 2 in the result lists but documented = 1 in m_documented. The row is returned even when
    // the page was already there or could not be opened.
    const std::string& name = m_names.nameList[At(i)];
    const FormFacts facts = ReadFormFacts(m_control, name);
    const std::string page = ObjectPageName(ObjectType::Forms, name);
    WriteFormPage(i, documented, page, facts);
    return HTMLListRowStart(i) + HTMLNameCell(page, name) + HTMLCell(facts.schemaId) +
           HTMLCell(TypeText(i)) + HTMLCell(ModifiedText(i)) +
           HTMLCell(m_lastChanged.nameList[At(i)]) + HTMLCell(facts.numFields) +
           HTMLCell(facts.numVuis) + HTMLListRowEnd();
  }

 private:
  static std::size_t At(int i) { return static_cast<std::size_t>(i); }

  std::string TypeText(int i) const {
    return FormTypeText(static_cast<int>(m_schemas.compoundSchema[At(i)].schemaType));
  }
  std::string ModifiedText(int i) const {
    return ChangeTimeText(m_timestamps.timestampList[At(i)]);
  }

  void WriteFormPage(int i, std::size_t documented, const std::string& page,
                     const FormFacts& facts) {
    const std::string& name = m_names.nameList[At(i)];
    if (m_folder.FoundExisting(page, name)) return;
    PageFile file(m_folder, page, name);
    // Without an open page the form's lists are not written either, since Navigation runs only
    // below this point.
    if (!file.IsOpen()) return;
    // The lists are written while the form page is open, so that their pages link it.
    PageTop top{name, name, "Object Type: Form", m_serverText, Navigation(documented)};
    file.Write(HTMLPageTop(top, m_settings));
    file.Write(Attributes(i, facts));
    file.Write(HTMLPermissions(PermissionsText(m_permissions.permissionList[At(i)], m_groups)));
    file.Write(ViewsBox(facts.views));
    file.Write(IndexesBox(name, m_indexes.indexListList[At(i)]));
    file.Write(HTMLHelpText(m_helpTexts.stringList[At(i)]));
    file.Write(HTMLChangeHistory(m_control, {}, m_diaries.stringList[At(i)]));
    file.Write(HTMLPageFrame(false, "", m_settings));
    file.Commit();
  }

  // Has a side effect: the list writers of the kinds that are switched on run here, so this must
  // be called once per page. It also has to come before the top of the page is written, because
  // the top contains the links.
  std::vector<NavigationItem> Navigation(std::size_t documented) {
    std::vector<NavigationItem> items = {{kHomePage, "HOME"}};
    const std::string& name = m_documented[documented];
    for (const FormListKind& kind : FormListKinds()) {
      // kind.option is a pointer to a member of HtmlSettings; it is evaluated first and .* then
      // reads that switch from the settings, so a zero skips the kind.
      if (m_settings.*kind.option == 0) continue;
      const std::string base = FormListBaseName(name, kind.type);
      // The writer gets the base name without its ending, so the full file name is made here for
      // the check and the link.
      const std::string page = FitFileName(base + ".html");
      // A list whose page could not be written is not linked.
      if (kind.write(m_folder, base, m_control, m_documented, documented, m_settings, m_groups) ==
              1 &&
          m_folder.HasPage(page)) {
        items.push_back({page, kind.label});
      }
    }
    return items;
  }

  std::string Attributes(int i, const FormFacts& facts) const {
    std::string body = HTMLAttributesStart("Form Attributes");
    AppendAttributeRow(body, "ID", facts.schemaId);
    // The test below compares the wording FormTypeText gives, so a change of that wording would
    // silently drop the join rows.
    const std::string type = TypeText(i);
    AppendAttributeRow(body, "Form Type", type);
    // The id goes into the join statement as a number, so it must be one.
    if (type == "Join" && !facts.schemaId.empty() &&
        facts.schemaId.find_first_not_of("0123456789") == std::string::npos) {
      body += JoinRows(facts.schemaId);
    }
    AppendAttributeRow(body, "Fields", facts.numFields);
    AppendAttributeRow(body, "Modified", ModifiedText(i));
    AppendAttributeRow(body, "Modified By", m_lastChanged.nameList[At(i)]);
    return body + HTMLAttributesEnd();
  }

  // schemaId goes into the statement without quotes, so the caller must have checked that it is
  // all digits, as Attributes does. When the table has no row for it, the page simply gets no join
  // rows.
  std::string JoinRows(const std::string& schemaId) const {
    arapi::ARValueListList rows;
    RunSQL(
        "SELECT memberA, memberB, options, schemaId FROM schema_join WHERE schemaId = " + schemaId,
        &rows, m_control, {}, false);
    if (rows.valueListList.empty()) return {};
    const std::string primary = GetSQLText(0, 0, rows);
    const std::string secondary = GetSQLText(0, 1, rows);
    // Only the options value 2 reads as an outer join; any other value is shown as inner.
    return HTMLAttributeRow("Join Type", GetSQLInt(0, 2, rows) == 2 ? "Outer" : "Inner") +
           HTMLAttributeRow("Primary Form", primary, MemberPage(primary)) +
           HTMLAttributeRow("Secondary Form", secondary, MemberPage(secondary));
  }

  // A member form links its page when the export documents it.
  std::string MemberPage(const std::string& form) const {
    // Fetch fills m_documented before the first page is written, so a join form can link a member
    // whose page comes later in the run.
    if (IsNameInList(m_documented, form) == 0) return {};
    return ObjectPageName(ObjectType::Forms, form);
  }

  static std::string ViewsBox(const std::vector<ViewRow>& views) {
    // A form without views gets no box at all, not an empty table.
    if (views.empty()) return {};
    std::string box =
        "<!-- Begin Views -->\n<div id=\"viewsbox\">\n<p id=\"viewstitle\">Views</p>\n<br />\n"
        "<table id=\"viewstable\">\n<thead id=\"viewstableheader\">\n<tr>\n<th>View Name</th>\n"
        "<th>ID</th>\n<th>Type</th>\n</tr>\n</thead>\n\n";
    for (const ViewRow& view : views) {
      box += "<tr>\n" + ViewCell(view.name) + ViewCell(view.id);
      const std::string type = ViewTypeText(view.type);
      if (!type.empty()) box += ViewCell(type);
      box += "</tr>\n";
    }
    return box + "</table>\n</div>\n\n\n";
  }

  static std::string ViewCell(const std::string& text) {
    return "<td class=\"views\">" + EscapeHtml(text) + "</td>\n";
  }

  // Every index's title and table; as a page holds an id once, the titles and tables carry the
  // index box's classes.
  std::string IndexesBox(const std::string& form, const arapi::ARIndexList& indexes) const {
    const std::size_t count = indexes.indexList.size();
    if (count == 0) return {};
    std::string box = "<!-- Begin Indexes -->\n<div id=\"indexbox\">\n";
    for (std::size_t k = 0; k < count; ++k) {
      const arapi::ARIndexStruct& index = indexes.indexList[k];
      // The number shown starts at 1 while k starts at 0: with two indexes the titles are "Index 1
      // of 2" and "Index 2 of 2".
      box += "<p class=\"indextitle\">Index " + std::to_string(k + 1) + " of " +
             std::to_string(count) + "</p>\n<br />\n<table class=\"indextable\">\n";
      AppendAttributeRow(box, "Unique", index.unique ? "Yes" : "No");
      for (const std::uint32_t fieldId : index.fieldIds) box += IndexFieldRow(form, fieldId);
      box += "</table>\n\n\n";
      // The gap goes between tables only, so the last one has none after it.
      if (k + 1 < count) box += "<br /><br />\n";
    }
    return box + "</div>\n\n\n";
  }

  // Sends one statement for each field of each index, as an index knows its fields by id only. An
  // id the server has no name for gives no row.
  std::string IndexFieldRow(const std::string& form, std::uint32_t fieldId) const {
    arapi::ARValueListList rows;
    RunSQL("SELECT a.fieldName FROM field a, arschema b WHERE b.name = '" + SqlQuoted(form) +
               "' AND a.schemaId = b.schemaId AND a.fieldId = " + std::to_string(fieldId),
           &rows, m_control, {}, false);
    if (rows.valueListList.empty()) return {};
    const std::string field = GetSQLText(0, 0, rows);
    const std::string page = FieldPageName(form, field);
    // Navigation has run by the time this box is built, so CanLink is asked after the field
    // writer, if switched on, has finished. Without a link the field's name is shown with an empty
    // page name.
    const bool linked = m_settings.fields != 0 && m_folder.CanLink(page);
    return HTMLAttributeRow("Field", field, linked ? page : std::string());
  }

  ExportFolder& m_folder;
  arapi::ARControlStruct m_control;
  const HtmlSettings& m_settings;
  const arapi::ARGroupInfoList& m_groups;
  std::string m_serverText;
  // Fetch fills the lists from here on. They share the index i, except m_documented, which is
  // shorter when names are missing and has an index of its own.
  arapi::ARBooleanList m_exists;
  arapi::ARNameList m_names;
  std::vector<std::string> m_documented;  // the names of the forms the server has
  arapi::ARCompoundSchemaList m_schemas;
  arapi::ARPermissionListList m_permissions;
  arapi::ARIndexListList m_indexes;
  arapi::ARTextStringList m_helpTexts;
  arapi::ARTimestampList m_timestamps;
  arapi::ARNameList m_lastChanged;
  arapi::ARTextStringList m_diaries;
};

}  // namespace

// The code is compared as text because it comes straight from an SQL cell, so "1" matches but "01"
// or an empty cell does not.
std::string ViewTypeText(const std::string& vuiType) {
  if (vuiType == "0") return "None";
  if (vuiType == "1") return "Windows";
  if (vuiType == "2") return "Web (Fields Relative Position)";
  if (vuiType == "3") return "Web (Fields Fixed Position)";
  if (vuiType == "4") return "Wireless";
  return {};
}

int WriteFormsHTML(ExportFolder& folder, arapi::ARControlStruct control,
                   const std::vector<std::string>& names, const HtmlSettings& settings,
                   const arapi::ARGroupInfoList& groups) {
  // The whole site reads one server file.
  const arapi::ServerCallBatch batch;
  // Both flags are cleared before the first return, so a Stop or Cancel left from an earlier
  // export is not taken for one of this run. WriteHomePage sets them again when the person asks
  // for it.
  SetStopFlag(0);
  SetCancelFlag(0);
  if (names.empty()) return 0;
  if (folder.FoundExisting(kHomePage)) return 1;
  FormDocumentation forms(folder, control, settings, groups);
  if (!forms.Fetch(names)) return 0;
  static const HomePageTexts texts{
      "Form List",
      "Object Type: Forms",
      {"Name", "ID", "Type", "Modified", "Modified By", "Fields", "Views"},
      "Forms",
      "form"};
  // Counts only the forms that exist. This works because WriteHomePage calls the lambda once for
  // each i in rising order; a missing form returns an empty row and leaves the count alone.
  std::size_t documented = 0;
  return WriteHomePage(
      folder, texts, forms.Count(),
      [&](int i) { return forms.Exists(i) ? forms.Document(i, documented++) : std::string(); },
      settings, control.server);
}

int WriteFormPagesHTML(ExportFolder& folder, arapi::ARControlStruct control,
                       const std::vector<std::string>& names, const HtmlSettings& settings,
                       const arapi::ARGroupInfoList& groups) {
  if (names.empty()) return 0;
  // Unlike WriteFormsHTML, this leaves the stop and cancel flags as the caller has them.
  const arapi::ServerCallBatch batch;
  FormDocumentation forms(folder, control, settings, groups);
  if (!forms.Fetch(names)) return 0;
  std::size_t documented = 0;
  for (int i = 0; i < forms.Count(); ++i) {
    // The returned row is dropped, as only the pages and lists that Document writes are wanted
    // here.
    if (forms.Exists(i)) forms.Document(i, documented++);
  }
  return 1;
}

}  // namespace veltrane
