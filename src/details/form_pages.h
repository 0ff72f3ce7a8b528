#pragma once
// The pages only the form window has: the form's views, its indexes, its join definition, the
// fields of its results list and its sort order. (The view and vendor pages show the form's
// compound schema as it stands.)

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "arvocab/ar_definitions.h"
#include "details/form_field_catalog.h"
#include "details/load_failures.h"
#include "details/page_list.h"

namespace veltrane {

/// The "Type" of a view by the stored type code as text: "0" "None", "1" "Windows", "2" "Web
/// (Fields Relative Position)", "3" "Web (Fields Fixed Position)", "4" "Wireless"; any other
/// text gives an empty type.
std::string VuiTypeText(std::string_view typeCode);

/// The statement that reads the views of the form (its quotes doubled).
std::string FormViewsStatement(const std::string& formName);

/// The Views page: "View Name", "ID", "Type", "Local" per view, from SQL.
PageList FormViewsPage(arapi::ARControlStruct control, const std::string& formName,
                       LoadFailures& failures);

/// The Indexes page: "Index Id" (the index's place in the list, from 1), "Unique Index" ("Yes"
/// or "No") and "Index Definition" (the names of its fields joined by "; "; a field the form no
/// longer has adds nothing).
PageList FormIndexesPage(const arapi::ARIndexList& indexes, const FormFieldCatalog& fields);

/// What the Join Information page shows.
struct JoinInformation {
  std::string primaryForm;
  std::string secondaryForm;
  std::size_t joinType = 0;  ///< the index into JoinTypeChoices: 0 inner, 1 outer
  std::string criteria;      ///< the join qualification as the server writes it
};

/// "Inner", "Outer".
std::vector<std::string> JoinTypeChoices();

/// The join part of a form: its members, its type and its criteria as the server formats them
/// for the two forms ("Application-Format-Qual-SField"; empty when the server gives none).
JoinInformation JoinInformationOf(arapi::ARControlStruct control, const arapi::ARJoinSchema& join);

/// The Results List Fields page: "Field Name", "Separator", "Width" per results list entry (an
/// empty name for a field the form no longer has).
PageList ResultsListFieldsPage(const arapi::AREntryListFieldList& listFields,
                               const FormFieldCatalog& fields);

/// The Sort page: "Field Name", "Field Id", "Field Type", "Sort Order" ("Ascending" for order
/// 1, else "Descending") per sort entry; a field the form no longer has shows no name and the
/// type "Unknown".
PageList SortPage(const arapi::ARSortList& sortList, const FormFieldCatalog& fields);

}  // namespace veltrane
