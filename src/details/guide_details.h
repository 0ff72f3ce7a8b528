#pragma once
// Reading one guide for its details window: its label, description and forms, the workflow it
// holds with its labels, and the workflow that calls it.

#include <optional>
#include <string>
#include <vector>

#include "details/container_details.h"
#include "details/form_workflow_pages.h"
#include "details/page_list.h"

namespace veltrane {

/// Everything a guide window shows.
struct GuideDetails {
  ContainerCommon common;  ///< the Permissions page only for an active link guide
  TextTable forms;         ///< "Form Name" per owning form
  PageList contents;       ///< the guide's labels and workflow, in the guide's order
  PageList callers;        ///< the workflow that calls the guide
  LoadFailures failures;   ///< what failed (the get call's messages among them)
};

/// The guide's contents page: "Label" and "Active Links in Guide" (or "Filters in Guide"), one
/// row per reference in the guide's order: a label's text in the first column, an object's
/// name in the second.
PageList GuideContentsPage(GuideKind kind, const arapi::ARReferenceList& references);

/// The statement that lists the workflow calling the guide, by name.
std::string GuideCallersStatement(GuideKind kind, const std::string& guideName);

/// The guide of that name; no value when the server has none (message 8804).
std::optional<GuideDetails> LoadGuideDetails(arapi::ARControlStruct control, GuideKind kind,
                                             const std::string& guideName);

}  // namespace veltrane
