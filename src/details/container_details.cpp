/*
 * Reads a container with one get call and turns the record into the parts container windows share.
 * LoadContainerDetails runs ReadContainer and then ContainerCommonOf, and both report into the
 * same failure list, which travels inside the result.
 */
#include "details/container_details.h"

#include "arapi/ar_operations.h"
#include "details/active_link_details.h"
#include "details/details_layout.h"
#include "details/page_reads.h"

namespace veltrane {

std::optional<ContainerRecord> ReadContainer(arapi::ARControlStruct control,
                                             const std::string& name, LoadFailures& failures) {
  ContainerRecord record;
  unsigned type = 0;
  arapi::ARStatusList status;
  arapi::ARGetContainer(&control, name, nullptr, &record.permissions, nullptr, &record.owners,
                        &record.label, &record.description, &type, &record.references,
                        &record.change.help, &record.change.timestamp, &record.change.owner,
                        &record.change.lastChanged, &record.change.diary, nullptr, &status);
  // The number is taken from the Application layout but serves the other container kinds too,
  // since their layouts carry the same 8804.
  if (IsObjectMissing(status, DetailsLayoutOf(DetailsKind::Application).notFoundNumber)) {
    return std::nullopt;
  }
  // Also reached when the call succeeds; the status is moved away and must not be read after this.
  failures.Add("ARGetContainer", std::move(status));
  return record;
}

ContainerCommon ContainerCommonOf(arapi::ARControlStruct control, const ContainerRecord& record,
                                  PermissionKind permissionKind, LoadFailures& failures) {
  const arapi::ARGroupInfoList groups = ReadGroups(control, failures);
  // The values are matched by position, so their order must follow the fields of ContainerCommon.
  return {record.label, HelpTextForEdit(record.description),
          PermissionRows(record.permissions, groups, permissionKind),
          HistoryTextsOf(control, record.change), HelpTextForEdit(record.change.help)};
}

std::optional<ContainerDetails> LoadContainerDetails(arapi::ARControlStruct control,
                                                     const std::string& name,
                                                     PermissionKind permissionKind) {
  ContainerDetails details;
  const auto record = ReadContainer(control, name, details.failures);
  // A missing container drops the details along with their failure list.
  if (!record) return std::nullopt;
  details.common = ContainerCommonOf(control, *record, permissionKind, details.failures);
  return details;
}

}  // namespace veltrane
