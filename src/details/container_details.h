#pragma once
// Reading one container for its details window. Applications, packing lists and web services
// show their label, description, permissions, change history and help text; guides add their
// workflow (guide_details.h).

#include <optional>
#include <string>
#include <vector>

#include "arvocab/ar_container_definitions.h"
#include "details/history_text.h"
#include "details/load_failures.h"
#include "details/permission_rows.h"
#include "details/text_table.h"

namespace veltrane {

/// What get container returns for a details window.
struct ContainerRecord {
  arapi::ARPermissionList permissions;
  arapi::ARContainerOwnerObjList owners;
  std::string label;
  std::string description;
  arapi::ARReferenceList references;
  ChangeRecord change;
};

/// The container of that name; no value when the server has none (message 8804). Any other
/// message of the call goes to failures and the record holds what came back.
std::optional<ContainerRecord> ReadContainer(arapi::ARControlStruct control,
                                             const std::string& name, LoadFailures& failures);

/// The parts every container window shows.
struct ContainerCommon {
  std::string label;
  std::string description;
  TextTable permissions;
  HistoryTexts history;
  std::string help;  ///< CR LF lines
};

/// The common parts of a container; the Permissions page as the kind's window has it.
ContainerCommon ContainerCommonOf(arapi::ARControlStruct control, const ContainerRecord& record,
                                  PermissionKind permissionKind, LoadFailures& failures);

/// Everything an application, packing list or web service window shows.
struct ContainerDetails {
  ContainerCommon common;
  LoadFailures failures;  ///< what failed (the get call's messages among them)
};

/// The container of that name, its Permissions page with a "Permission" column unless the
/// window is a packing list's; no value when the server has none (message 8804).
std::optional<ContainerDetails> LoadContainerDetails(arapi::ARControlStruct control,
                                                     const std::string& name,
                                                     PermissionKind permissionKind);

}  // namespace veltrane
