#pragma once
// The objects elsewhere on the server that name a form: workflow that pushes to it or sets
// fields from it, active links that open a window on it, join forms built on it, table fields
// that show it and search menus that query it. Found by SQL on the server's tables, one
// statement per kind of reference.

#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "details/load_failures.h"
#include "details/page_list.h"

namespace veltrane {

/// One object that refers to the form.
struct FormReference {
  std::string objectType;  ///< "Active Link", "Filter", "Escalation", "Join Form", "Field", "Menu"
  std::string objectName;  ///< for a table field the field's name
  std::string referenceType;  ///< "Action - Push Fields", ..., "Table Field", "Menu"
  std::string objectForm;     ///< the form the referring object belongs to
};

/// One of the searches: its statement and what its rows are.
struct FormReferenceSearch {
  std::string statement;
  std::string objectType;
  std::string referenceType;
  int nameColumn = 0;
  int formColumn = 1;  ///< -1: the searched form itself
};

/// The ten searches for the form, in their order. The assignment searches look for the form's
/// whole name in the stored assignment text (a push to "AlphaX" is none to "Alpha"); its own
/// "%" and "_" match only themselves.
std::vector<FormReferenceSearch> FormReferenceSearches(const std::string& formName);

/// Every hit of the ten searches in the order found (an object may come more than once). A
/// statement that fails adds nothing; its messages go to failures.
std::vector<FormReference> FindFormReferences(arapi::ARControlStruct control,
                                              const std::string& formName, LoadFailures& failures);

/// The Cross Reference page: "Reference Type", "Object Type", "Object Name", "Object Form",
/// one row per object (the first reference found of an object type and name), captioned
/// "Objects that reference this form".
PageList CrossReferencePage(const std::vector<FormReference>& references);

}  // namespace veltrane
