#pragma once
// Reading the details of one action of a workflow object (a Message or a Notify action) for its
// window, as the window's request names it.

#include <optional>
#include <string>

#include "arvocab/ar_types.h"
#include "common/texts/status_list_text.h"
#include "common/ui_port.h"
#include "details/details_request.h"
#include "details/workflow_actions.h"

namespace veltrane {

/// The loader of one action's details: the object's name, its kind and the action's index.
template <typename Details>
using ActionDetailsLoader = std::optional<Details> (*)(arapi::ARControlStruct, const std::string&,
                                                       const std::string&, int);

/// Runs load for the object, kind and action index of the request under a busy cursor, and
/// shows the get call's messages, if any, under the name of that kind's get call. No value when
/// the object does not exist.
template <typename Details>
std::optional<Details> LoadActionDetails(const DetailsRequest& request,
                                         ActionDetailsLoader<Details> load) {
  std::optional<Details> details;
  {
    BusyCursor busy;
    details = load(request.control, request.objectName, request.sourceKind, request.actionIndex);
  }
  if (details && !details->getStatus.empty()) {
    ShowStatusList(details->getStatus, GetCallOf(request.sourceKind));
  }
  return details;
}

}  // namespace veltrane
