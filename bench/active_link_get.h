#pragma once
// One ARGetActiveLink call with every part of the definition asked for, as the benchmarks of
// the get call and of the active link window make it.

#include <string>

#include "arapi/ar_operations.h"

namespace bench {

/// Gets the active link of that name, its properties too when properties is not null; false
/// when the call reported anything.
inline bool GetWholeActiveLink(arapi::ARControlStruct control, const std::string& name,
                               arapi::ARPropList* properties = nullptr) {
  unsigned order = 0, mask = 0, enable = 0, controlField = 0, focusField = 0;
  arapi::ARNameList forms;
  arapi::ARInternalIdList groups;
  arapi::ARQualifierStruct query;
  arapi::ARActiveLinkActionList ifActions, elseActions;
  std::string help, owner, changed, diary;
  arapi::ARTimestamp timestamp = 0;
  arapi::ARStatusList status;
  arapi::ARGetActiveLink(&control, name, &order, &forms, &groups, &mask, &controlField, &focusField,
                         &enable, &query, &ifActions, &elseActions, &help, &timestamp, &owner,
                         &changed, &diary, properties, nullptr, nullptr, &status);
  return status.empty();
}

}  // namespace bench
