/*
 * Fetches containers of one kind and lays out the page they all share. Fetch stores the server's
 * answer in parallel lists, and the accessors read them by a common index, so it has to run first.
 * PageBody fixes the order of the sections and calls LeadRows and KindRows, which derived classes
 * override to add their own rows. FetchContainers combines the object, the failure message and the
 * missing names into one result.
 */
#include "htmldoc/container_objects.h"

#include "arapi/ar_operations.h"
#include "common/texts/time_texts.h"
#include "htmldoc/html_pieces.h"
#include "htmldoc/workflow_texts.h"

namespace veltrane {

// The groups are kept by reference and must outlive the object; the control record is copied.
ContainerObjects::ContainerObjects(const arapi::ARControlStruct& control,
                                   const arapi::ARGroupInfoList& groups, ContainerKind kind)
    : m_control(control), m_groups(groups), m_kind(std::move(kind)) {}

std::string ContainerObjects::Fetch(const std::vector<std::string>& names, const std::string* owner,
                                    std::vector<std::string>* missing) {
  arapi::ARNameList asked{names};
  const arapi::ARContainerTypeList types{{m_kind.type}};
  // No reference type asked for would mean every one; a kind without references asks for the
  // kind that no container holds.
  const arapi::ARReferenceTypeList references{
      m_kind.referenceTypes.empty() ? std::vector<std::uint32_t>{arapi::AR_REFERENCE_NONE}
                                    : m_kind.referenceTypes};
  arapi::ARContainerOwnerObjList owners;
  // The owner restriction is passed only when an owner is given; otherwise the call gets null
  // instead of an empty list.
  if (owner != nullptr) owners.ownerObjList.push_back({arapi::AR_CONTAINER_OWNER_SCHEMA, *owner});
  arapi::ARBooleanList exists;
  arapi::ARStatusList status;
  arapi::ARGetMultipleContainers(
      &m_control, 0, &asked, &types, arapi::AR_CONTAINER_ATTRIBUTE_HIDDEN,
      owner != nullptr ? &owners : nullptr, &references, &exists, &m_names, &m_permissions, nullptr,
      &m_owners, &m_labels, &m_descriptions, &m_types, &m_references, &m_helpTexts, &m_timestamps,
      nullptr, &m_lastChanged, &m_diaries, nullptr, &status);
  // The flags follow the order of the names asked for: names A, B, C with flags 1, 0, 1 report B
  // as missing. The second bound covers a list shorter than the names, as after a failed call.
  for (std::size_t i = 0; i < names.size() && i < exists.booleanList.size(); ++i) {
    if (exists.booleanList[i] == 0) missing->push_back(names[i]);
  }
  return FailureOf(status);
}

int ContainerObjects::Count() const { return static_cast<int>(m_names.numItems()); }

// Tests the returned type, not the exists flags, which are local to Fetch.
bool ContainerObjects::Exists(int i) const {
  return m_types.unsignedIntList[static_cast<std::size_t>(i)] == m_kind.type;
}

const std::string& ContainerObjects::Name(int i) const {
  return m_names.nameList[static_cast<std::size_t>(i)];
}

std::string ContainerObjects::ListCells(int i) const {
  const std::size_t at = static_cast<std::size_t>(i);
  return HTMLCell(TimeText(Timestamp(at))) + HTMLCell(LastChanged(at));
}

// Label and description rows appear only when filled, while the Modified rows are always written.
// Overrides of LeadRows and KindRows must return table rows, since their text lands inside the
// open attribute table.
std::string ContainerObjects::PageBody(int i, const PageLinks& links) const {
  const std::size_t at = static_cast<std::size_t>(i);
  std::string body = HTMLAttributesStart(m_kind.attributesTitle);
  body += LeadRows(at);
  if (!Label(at).empty()) AppendAttributeRow(body, "Label", Label(at));
  if (!Description(at).empty()) AppendAttributeRow(body, "Description", Description(at));
  body += KindRows(at, links);
  AppendAttributeRow(body, "Modified", TimeText(Timestamp(at)));
  AppendAttributeRow(body, "Modified By", LastChanged(at));
  body += HTMLAttributesEnd();
  // Kinds that pass false here never have their groups looked up, so an empty group list is enough
  // for them.
  if (m_kind.permissions) body += HTMLPermissions(PermissionsText(Permissions(at), m_groups));
  body += HTMLHelpText(HelpText(at));
  body += HTMLChangeHistory(m_control, {}, Diary(at));
  return body;
}

std::string ContainerObjects::LeadRows(std::size_t) const { return {}; }

std::string ContainerObjects::KindRows(std::size_t, const PageLinks&) const { return {}; }

std::string ContainerObjects::AttributeRow(const char* header, const std::string& value,
                                           const std::string& href) {
  return HTMLAttributeRow(header, value, href);
}

// Takes ownership of objects and returns it even after a failure, so callers can check the message
// and still use the entries.
FetchedObjects FetchContainers(std::unique_ptr<ContainerObjects> objects,
                               const std::vector<std::string>& names, const std::string* owner) {
  FetchedObjects fetched;
  fetched.failure = objects->Fetch(names, owner, &fetched.missing);
  // Moved only after Fetch has run through the same pointer.
  fetched.objects = std::move(objects);
  return fetched;
}

}  // namespace veltrane
