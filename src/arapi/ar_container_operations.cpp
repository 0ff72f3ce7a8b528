// Get container, get several containers, list containers.

#include <algorithm>

#include "arapi/ar_operations.h"
#include "arapi/server_session.h"
#include "arserver/container_store.h"
#include "arvocab/ar_errors.h"
#include "arvocab/ar_outputs.h"

namespace arapi {
namespace {

// Reads containers for callers, singly, in batches or as a short list, and looks up the state of
// an application, which is itself a container. The helpers translate between the caller's
// structures and the store: type and owner lists become a filter applied by the store, while
// unwanted references are removed here after reading. Calls empty their outputs first, then open a
// session and read. In a batch, containers are appended as they arrive and names passed over are
// recorded as missing.
arserver::ContainerFilter FilterOf(ARTimestamp changedSince, const ARContainerTypeList* types,
                                   const ARContainerOwnerObjList* owners) {
  arserver::ContainerFilter filter;
  filter.changedSince = changedSince;
  // With no type list, or with AR_CONTAINER_ALL anywhere in it, filter.types keeps its default and
  // no types are named to the store.
  if (types != nullptr &&
      std::find(types->type.begin(), types->type.end(), AR_CONTAINER_ALL) == types->type.end()) {
    filter.types = types->type;
  }
  // Without owners byOwner keeps its default, so ownership plays no part in the choice.
  if (owners == nullptr || owners->ownerObjList.empty()) return filter;
  filter.byOwner = true;
  for (const auto& owner : owners->ownerObjList) {
    // One entry for all owners overrides the rest, wherever it stands. Form S followed by this
    // entry ends with byOwner false, though S stays in ownerForms.
    if (owner.type == AR_CONTAINER_OWNER_ALL) {
      filter.byOwner = false;
      break;
    }
    // Both kinds can be combined: an entry for no owner plus form S asks for containers without an
    // owner and for those owned by S.
    if (owner.type == AR_CONTAINER_OWNER_NONE) filter.unowned = true;
    if (owner.type == AR_CONTAINER_OWNER_SCHEMA) filter.ownerForms.push_back(owner.ownerName);
  }
  return filter;
}

// The references of the kinds asked for (all when none or AR_REFERENCE_ALL is asked for).
ARReferenceList Wanted(ARReferenceList references, const ARReferenceTypeList* refTypes) {
  // The list is taken by value, so a caller can move it in and get the same list back unfiltered
  // or shortened.
  if (refTypes == nullptr || refTypes->refType.empty()) return references;
  const auto& wanted = refTypes->refType;
  if (std::find(wanted.begin(), wanted.end(), AR_REFERENCE_ALL) != wanted.end()) return references;
  auto& list = references.referenceList;
  // remove_if keeps the remaining references in their stored order. With wanted kinds 1 and 3,
  // references of kinds 3, 2, 1 become 3, 1.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const ARReferenceStruct& r) {
                              return std::find(wanted.begin(), wanted.end(), r.type) ==
                                     wanted.end();
                            }),
             list.end());
  return references;
}

// Every owner is reported as a form. A container without owner forms gives an empty list, not an
// entry of the type for no owner.
ARContainerOwnerObjList OwnersOf(const ARContainerDefinition& container) {
  ARContainerOwnerObjList owners;
  for (const auto& form : container.ownerForms.nameList) {
    owners.ownerObjList.push_back({AR_CONTAINER_OWNER_SCHEMA, form});
  }
  return owners;
}

}  // namespace

int ARGetContainer(ARControlStruct* control, const std::string& name,
                   const ARReferenceTypeList* refTypes, ARPermissionList* groupList,
                   ARInternalIdList* admingrpList, ARContainerOwnerObjList* ownerObjList,
                   std::string* label, std::string* description, unsigned* type,
                   ARReferenceList* references, std::string* helpText, ARTimestamp* timestamp,
                   std::string* owner, std::string* lastChanged, std::string* changeDiary,
                   ARPropList* objPropList, ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(groupList, admingrpList, ownerObjList, label, description, type, references,
               helpText, timestamp, owner, lastChanged, changeDiary, objPropList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  auto found = arserver::ReadContainers(session->Db(), {name});
  // The slot of the single name asked for; when it is empty the name goes into the error, so the
  // caller learns what was missing.
  if (!found.front()) {
    AddARError(status, ARError::ContainerMissing, name);
    return AR_RETURN_ERROR;
  }
  auto& c = *found.front();
  SetOutput(groupList, std::move(c.groupList));
  SetOutput(admingrpList, std::move(c.admingrpList));
  // Built from ownerForms, which none of the moves around it touch.
  SetOutput(ownerObjList, OwnersOf(c));
  SetOutput(label, std::move(c.label));
  SetOutput(description, std::move(c.description));
  SetOutput(type, c.type);
  // The references are moved through the filter, so c.references must not be used after this.
  SetOutput(references, Wanted(std::move(c.references), refTypes));
  SetOutput(helpText, std::move(c.info.helpText));
  SetOutput(timestamp, c.info.timestamp);
  SetOutput(owner, std::move(c.info.owner));
  SetOutput(lastChanged, std::move(c.info.lastChanged));
  SetOutput(changeDiary, std::move(c.info.changeDiary));
  SetOutput(objPropList, std::move(c.info.objPropList));
  return AR_RETURN_OK;
}

// The lists are parallel only among the containers found; existList alone also has an entry for
// each missing name. For A, B, C without B, existList is 1, 0, 1 and the name list is A, C, so a
// reader steps through the other lists only on a 1.
int ARGetMultipleContainers(
    ARControlStruct* control, ARTimestamp changedSince, const ARNameList* names,
    const ARContainerTypeList* containerTypes, unsigned /*attributes*/,
    const ARContainerOwnerObjList* ownerObjList, const ARReferenceTypeList* refTypes,
    ARBooleanList* existList, ARNameList* containerNameList, ARPermissionListList* groupListList,
    ARInternalIdListList* admingrpListList, ARContainerOwnerObjListList* ownerObjListList,
    ARTextStringList* labelList, ARTextStringList* descriptionList, ARUnsignedIntList* typeList,
    ARReferenceListList* referenceListList, ARTextStringList* helpTextList,
    ARTimestampList* timestampList, ARNameList* ownerList, ARNameList* lastChangedList,
    ARTextStringList* changeDiaryList, ARPropListList* objPropListList, ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(existList, containerNameList, groupListList, admingrpListList, ownerObjListList,
               labelList, descriptionList, typeList, referenceListList, helpTextList, timestampList,
               ownerList, lastChangedList, changeDiaryList, objPropListList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  // Each container goes into the lists as it is read.
  const auto append = [&](std::optional<ARContainerDefinition>& stored) {
    AppendOutput(existList, &ARBooleanList::booleanList, stored ? 1 : 0);
    // A missing container leaves nothing but its 0 in existList.
    if (!stored) return;
    auto& c = *stored;
    AppendOutput(ownerObjListList, &ARContainerOwnerObjListList::ownerObjListList, OwnersOf(c));
    AppendOutput(containerNameList, &ARNameList::nameList, std::move(c.name));
    AppendOutput(groupListList, &ARPermissionListList::permissionList, std::move(c.groupList));
    AppendOutput(admingrpListList, &ARInternalIdListList::internalIdListList,
                 std::move(c.admingrpList));
    AppendOutput(labelList, &ARTextStringList::stringList, std::move(c.label));
    AppendOutput(descriptionList, &ARTextStringList::stringList, std::move(c.description));
    AppendOutput(typeList, &ARUnsignedIntList::unsignedIntList, c.type);
    AppendOutput(referenceListList, &ARReferenceListList::referenceListList,
                 Wanted(std::move(c.references), refTypes));
    AppendOutput(helpTextList, &ARTextStringList::stringList, std::move(c.info.helpText));
    AppendOutput(timestampList, &ARTimestampList::timestampList, c.info.timestamp);
    AppendOutput(ownerList, &ARNameList::nameList, std::move(c.info.owner));
    AppendOutput(lastChangedList, &ARNameList::nameList, std::move(c.info.lastChanged));
    AppendOutput(changeDiaryList, &ARTextStringList::stringList, std::move(c.info.changeDiary));
    AppendOutput(objPropListList, &ARPropListList::propsList, std::move(c.info.objPropList));
  };
  // Built once and used on both paths, so named containers must pass the type, owner and time
  // conditions as well.
  const arserver::ContainerFilter filter = FilterOf(changedSince, containerTypes, ownerObjList);
  // A call that asks for nothing past the permission lists decodes no more of each container.
  const arserver::ContainerParts parts = admingrpListList || helpTextList || timestampList ||
                                                 ownerList || lastChangedList || changeDiaryList ||
                                                 objPropListList
                                             ? arserver::ContainerParts::Whole
                                             : arserver::ContainerParts::UpToPermissions;
  // Without names there are no gaps to report: what the store visits is appended directly.
  if (names == nullptr || names->nameList.empty()) {
    arserver::VisitContainers(session->Db(), filter, parts, append);
    return AR_RETURN_OK;
  }
  // The containers come one at a time, in the order of the names: each name asked for before
  // one that came was not found.
  std::size_t next = 0;
  // Stays empty throughout, because append returns before touching it, so one object serves for
  // all the gaps.
  std::optional<ARContainerDefinition> missing;
  arserver::VisitContainers(session->Db(), names->nameList, filter, parts,
                            [&](std::size_t at, std::optional<ARContainerDefinition>& stored) {
                              // For names A, B, C, D with only A and C found, the visit at 2 first
                              // records B as missing. D is recorded after the visits, giving 1, 0,
                              // 1, 0.
                              for (; next < at; ++next) append(missing);
                              append(stored);
                              // The maximum keeps next from moving back, so a name already
                              // answered is not recorded as missing later.
                              next = std::max(next, at + 1);
                            });
  // Covers names after the last one found, or all of them when none was.
  for (; next < names->nameList.size(); ++next) append(missing);
  return AR_RETURN_OK;
}

// Gives name, type and owners only. The list is built locally and handed over at the end.
int ARGetListContainer(ARControlStruct* control, ARTimestamp changedSince,
                       const ARContainerTypeList* containerTypes, unsigned /*attributes*/,
                       const ARContainerOwnerObjList* ownerObjList, ARContainerInfoList* conList,
                       ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(conList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  ARContainerInfoList list;
  for (auto& stored : arserver::ReadContainers(
           session->Db(), {}, FilterOf(changedSince, containerTypes, ownerObjList))) {
    if (!stored) continue;
    // The name is moved out before OwnersOf reads the same container, which works because OwnersOf
    // looks only at ownerForms.
    list.conList.push_back({std::move(stored->name), stored->type, OwnersOf(*stored)});
  }
  SetOutput(conList, std::move(list));
  return AR_RETURN_OK;
}

int ARGetApplicationState(ARControlStruct* control, const std::string& applicationName,
                          std::string* stateName, ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(stateName);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  auto found = arserver::ReadContainers(session->Db(), {applicationName});
  // A container of another type is reported just like a missing one. The emptiness test must come
  // first, since the type is read through the same slot.
  if (!found.front() || found.front()->type != AR_CONTAINER_APPLICATION) {
    AddARError(status, ARError::ContainerMissing, applicationName);
    return AR_RETURN_ERROR;
  }
  // The loop does not stop at a match, so the last matching character property wins. Without one
  // the call still succeeds and stateName stays cleared.
  for (const ARPropStruct& property : found.front()->info.objPropList.props) {
    if (property.prop == AR_OPROP_APPLICATION_STATE &&
        property.value.dataType == AR_DATA_TYPE_CHAR) {
      SetOutput(stateName, property.value.charVal);
    }
  }
  return AR_RETURN_OK;
}

}  // namespace arapi
