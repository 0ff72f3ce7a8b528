#pragma once
// What a double click on a row of a workflow page opens: decided by the kind the window gave
// the page ("Active Link", "Field", ...).

#include <optional>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "details/details_request.h"

namespace veltrane {

/// A details window to open.
struct DetailsOpening {
  DetailsKind kind;
  DetailsRequest request;
};

/// The kind texts of the form window's workflow pages.
inline constexpr const char* kWorkflowFieldKind = "Field";
inline constexpr const char* kWorkflowCrossReferenceKind = "Cross Reference";

/// The window a row opens: for "Active Link", "Filter", "Escalation", "Active Link Guide" and
/// "Filter Guide" that kind's window of the row's first cell; for "Field" the field window of
/// the first two cells (name, id) on the page's form. Any other kind (the guide windows give
/// theirs none) and a row without the cells open nothing.
std::optional<DetailsOpening> WorkflowRowOpening(const std::string& pageKind,
                                                 const std::string& formName,
                                                 const std::vector<std::string>& cells,
                                                 const arapi::ARControlStruct& control);

}  // namespace veltrane
