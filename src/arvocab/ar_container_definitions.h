#pragma once
// Containers: active link guides and filter guides (workflow run in order), applications (the
// forms of an application), packing lists (objects kept together) and web services, with the
// forms that own them and the objects they refer to, as get container returns them and the
// stand-in server stores them.

#include <cstdint>
#include <string>
#include <vector>

#include "arvocab/ar_definitions.h"

namespace arapi {

/// The kind of a container (arcontainer.containerType); 0 asks for every kind in a list.
enum : std::uint32_t {
  AR_CONTAINER_ALL = 0,
  AR_CONTAINER_GUIDE = 1,  ///< an active link guide
  AR_CONTAINER_APPLICATION = 2,
  AR_CONTAINER_PACKING_LIST = 3,
  AR_CONTAINER_FILTER_GUIDE = 4,
  AR_CONTAINER_WEB_SERVICE = 5,
};

/// The attribute of a container list that takes hidden containers too. The stand-in keeps no
/// container hidden from a list, so a list answers the same with and without it.
inline constexpr std::uint32_t AR_CONTAINER_ATTRIBUTE_HIDDEN = 1024;

/// What a container may refer to (arreference.referenceType). A guide label names no object:
/// its text is the reference's label. In an application, a primary form marker or a form
/// marker is followed by the form reference it marks.
enum : std::uint32_t {
  AR_REFERENCE_NONE = 0,
  AR_REFERENCE_ALL = 1,  ///< in a list of reference types: every kind
  AR_REFERENCE_SCHEMA = 2,
  AR_REFERENCE_FILTER = 3,
  AR_REFERENCE_ESCALATION = 4,
  AR_REFERENCE_ACTLINK = 5,
  AR_REFERENCE_CONTAINER = 6,
  AR_REFERENCE_CHAR_MENU = 7,
  AR_REFERENCE_APPLICATION_FORM = 32771,
  AR_REFERENCE_GUIDE_LABEL = 32774,
  AR_REFERENCE_APPLICATION_PRIMARY_FORM = 32777,
};

/// The object property of an application that holds its current state (a character value), as
/// get application state reads it; a number of the stand-in's own.
inline constexpr std::uint32_t AR_OPROP_APPLICATION_STATE = 60600;

/// Who owns a container. In a list's owner filter, AR_CONTAINER_OWNER_NONE asks for the
/// containers no form owns and AR_CONTAINER_OWNER_ALL for every container.
enum : std::uint32_t {
  AR_CONTAINER_OWNER_NONE = 0,
  AR_CONTAINER_OWNER_ALL = 1,
  AR_CONTAINER_OWNER_SCHEMA = 2,  ///< a form
};

struct ARContainerOwnerObj {
  std::uint32_t type = AR_CONTAINER_OWNER_SCHEMA;
  std::string ownerName;  ///< the form
  bool operator==(const ARContainerOwnerObj&) const = default;
};

struct ARContainerOwnerObjList {
  std::vector<ARContainerOwnerObj> ownerObjList;
  std::size_t numItems() const { return ownerObjList.size(); }
  bool operator==(const ARContainerOwnerObjList&) const = default;
};

struct ARContainerTypeList {
  std::vector<std::uint32_t> type;
  std::size_t numItems() const { return type.size(); }
};

struct ARReferenceTypeList {
  std::vector<std::uint32_t> refType;
  std::size_t numItems() const { return refType.size(); }
};

/// One entry of a container: the object referred to by its kind and name, or a marker (a
/// guide label, an application's form markers) with an empty name.
struct ARReferenceStruct {
  std::uint32_t type = AR_REFERENCE_NONE;
  std::string name;
  std::string label;  ///< a guide label's text
  std::string description;
  bool operator==(const ARReferenceStruct&) const = default;
};

struct ARReferenceList {
  std::vector<ARReferenceStruct> referenceList;
  std::size_t numItems() const { return referenceList.size(); }
  bool operator==(const ARReferenceList&) const = default;
};

/// A whole container as the server keeps it.
struct ARContainerDefinition {
  std::string name;
  std::uint32_t type = AR_CONTAINER_ALL;  ///< 1 to 5
  std::string label;
  std::string description;
  ARNameList ownerForms;       ///< the forms that own it (owner type AR_CONTAINER_OWNER_SCHEMA)
  ARReferenceList references;  ///< in the container's order
  ARPermissionList groupList;  ///< 1 visible, else hidden
  ARInternalIdList admingrpList;
  ARObjectInfo info;
  bool operator==(const ARContainerDefinition&) const = default;
};

/// One entry of a container list: the name, the type and the owners.
struct ARContainerInfo {
  std::string name;
  std::uint32_t type = AR_CONTAINER_ALL;
  ARContainerOwnerObjList ownerList;
};

struct ARContainerInfoList {
  std::vector<ARContainerInfo> conList;
  std::size_t numItems() const { return conList.size(); }
};

/// The lists of a get several containers, one entry per container found.
struct ARContainerOwnerObjListList {
  std::vector<ARContainerOwnerObjList> ownerObjListList;
  std::size_t numItems() const { return ownerObjListList.size(); }
};

struct ARReferenceListList {
  std::vector<ARReferenceList> referenceListList;
  std::size_t numItems() const { return referenceListList.size(); }
};

inline void FreeARContainerOwnerObjList(ARContainerOwnerObjList* l, bool = false) { FreeARList(l); }
inline void FreeARReferenceList(ARReferenceList* l, bool = false) { FreeARList(l); }
inline void FreeARContainerInfoList(ARContainerInfoList* l, bool = false) { FreeARList(l); }
inline void FreeARContainerTypeList(ARContainerTypeList* l, bool = false) { FreeARList(l); }
inline void FreeARReferenceTypeList(ARReferenceTypeList* l, bool = false) { FreeARList(l); }
inline void FreeARContainerOwnerObjListList(ARContainerOwnerObjListList* l, bool = false) {
  FreeARList(l);
}
inline void FreeARReferenceListList(ARReferenceListList* l, bool = false) { FreeARList(l); }

}  // namespace arapi
