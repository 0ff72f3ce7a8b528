#pragma once
// The containers one get-several call returned, for the pages of the container kinds: active
// link guides, filter guides, applications, packing lists and web services. Their pages share
// one shape: the label and description rows, the kind's own rows, when and by whom they were
// changed, then the permissions (kinds that show them), help text and change history.

#include <cstdint>
#include <string>
#include <vector>

#include "arvocab/ar_container_definitions.h"
#include "arvocab/ar_types.h"
#include "htmldoc/kind_pages.h"

namespace veltrane {

/// What a container kind's pages show.
struct ContainerKind {
  std::uint32_t type;                         ///< AR_CONTAINER_...
  const char* attributesTitle;                ///< "Filter Guide Attributes"
  std::vector<std::uint32_t> referenceTypes;  ///< the references to fetch (none: none)
  bool permissions;                           ///< whether the pages show the permitted groups
};

class ContainerObjects : public KindObjects {
 public:
  /// groups turn permissions into names (kinds without permissions may pass an empty list).
  ContainerObjects(const arapi::ARControlStruct& control, const arapi::ARGroupInfoList& groups,
                   ContainerKind kind);

  /// Fetches the named containers of the kind (names empty: every one, or every one owner owns
  /// when owner is given); the server's message when the call failed. missing gets the names
  /// asked for that are no container of the kind.
  std::string Fetch(const std::vector<std::string>& names, const std::string* owner,
                    std::vector<std::string>* missing);

  int Count() const override;
  /// Whether the container is of the kind.
  bool Exists(int i) const override;
  const std::string& Name(int i) const override;
  /// The Modified and Modified By cells.
  std::string ListCells(int i) const override;
  std::string PageBody(int i, const PageLinks& links) const override;

 protected:
  /// The rows before the label (none by default).
  virtual std::string LeadRows(std::size_t at) const;
  /// The kind's own rows after the description (none by default).
  virtual std::string KindRows(std::size_t at, const PageLinks& links) const;

  /// One "Attached to Form" row per owning form, each linking the form's page as formPage says.
  template <class FormPage>
  std::string OwnerRows(std::size_t at, FormPage formPage) const {
    std::string rows;
    for (const arapi::ARContainerOwnerObj& owner : m_owners.ownerObjListList[at].ownerObjList) {
      rows += AttributeRow("Attached to Form", owner.ownerName, formPage(owner.ownerName));
    }
    return rows;
  }

  static std::string AttributeRow(const char* header, const std::string& value,
                                  const std::string& href);

  const arapi::ARControlStruct& Control() const { return m_control; }
  const arapi::ARGroupInfoList& Groups() const { return m_groups; }
  const arapi::ARReferenceList& References(std::size_t at) const {
    return m_references.referenceListList[at];
  }
  const arapi::ARPermissionList& Permissions(std::size_t at) const {
    return m_permissions.permissionList[at];
  }
  const std::string& Label(std::size_t at) const { return m_labels.stringList[at]; }
  const std::string& Description(std::size_t at) const { return m_descriptions.stringList[at]; }
  arapi::ARTimestamp Timestamp(std::size_t at) const { return m_timestamps.timestampList[at]; }
  const std::string& LastChanged(std::size_t at) const { return m_lastChanged.nameList[at]; }
  const std::string& HelpText(std::size_t at) const { return m_helpTexts.stringList[at]; }
  const std::string& Diary(std::size_t at) const { return m_diaries.stringList[at]; }

 private:
  arapi::ARControlStruct m_control;
  const arapi::ARGroupInfoList& m_groups;
  ContainerKind m_kind;
  arapi::ARNameList m_names;
  arapi::ARPermissionListList m_permissions;
  arapi::ARContainerOwnerObjListList m_owners;
  arapi::ARTextStringList m_labels;
  arapi::ARTextStringList m_descriptions;
  arapi::ARUnsignedIntList m_types;
  arapi::ARReferenceListList m_references;
  arapi::ARTextStringList m_helpTexts;
  arapi::ARTimestampList m_timestamps;
  arapi::ARNameList m_lastChanged;
  arapi::ARTextStringList m_diaries;
};

/// Fetches into objects (see ContainerObjects::Fetch) and hands them over as a fetch result.
FetchedObjects FetchContainers(std::unique_ptr<ContainerObjects> objects,
                               const std::vector<std::string>& names, const std::string* owner);

}  // namespace veltrane
