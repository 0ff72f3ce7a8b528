/*
 * Two reads for details pages that put their messages into the caller's LoadFailures instead of
 * showing them, so that the caller can go on with other pages.
 */
#include "details/page_reads.h"

#include "arapi/ar_operations.h"

namespace veltrane {
namespace {

constexpr int kSilentMessage = 66;

}  // namespace

std::optional<arapi::ARValueListList> ReadSqlRows(arapi::ARControlStruct control,
                                                  const std::string& sql, LoadFailures& failures) {
  arapi::ARValueListList rows;
  arapi::ARStatusList status;
  arapi::ARGetListSQL(&control, sql, 0, &rows, nullptr, &status);
  // The status list decides here, by its first message alone.
  if (!status.empty() && status.statusList.front().messageNum != kSilentMessage) {
    failures.Add(sql, std::move(status));
    return std::nullopt;
  }
  return rows;
}

arapi::ARGroupInfoList ReadGroups(arapi::ARControlStruct control, LoadFailures& failures) {
  arapi::ARGroupInfoList groups;
  arapi::ARStatusList status;
  if (CallFailed(arapi::ARGetListGroup(&control, nullptr, nullptr, &groups, &status))) {
    groups = {};
  }
  // Reached after success too, so a warning is recorded although the groups are kept.
  failures.Add("ARGetListGroup", std::move(status));
  return groups;
}

}  // namespace veltrane
