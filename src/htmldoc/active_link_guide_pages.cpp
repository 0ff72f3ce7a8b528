#include "htmldoc/active_link_guide_pages.h"

#include "arapi/ar_operations.h"
#include "arvocab/ar_container_definitions.h"
#include "common/time_texts.h"
#include "htmldoc/html_pieces.h"
#include "htmldoc/page_names.h"
#include "htmldoc/workflow_texts.h"

namespace veltrane {
namespace {

// The guides that one get-several call returned (only those found, in the order asked for).
class GuideObjects final : public KindObjects {
 public:
  GuideObjects(const arapi::ARControlStruct& control, const arapi::ARGroupInfoList& groups)
      : m_control(control), m_groups(groups) {}

  // Fetches the named guides (none: every guide the owner owns); the server's message when the
  // call failed, and the names asked for that are no active link guide.
  FetchedObjects Fetch(const std::vector<std::string>& names, const std::string* owner) && {
    arapi::ARNameList asked{names};
    const arapi::ARContainerTypeList types{{arapi::AR_CONTAINER_GUIDE}};
    const arapi::ARReferenceTypeList references{{arapi::AR_REFERENCE_ACTLINK}};
    arapi::ARContainerOwnerObjList owners;
    if (owner != nullptr) owners.ownerObjList.push_back({arapi::AR_CONTAINER_OWNER_SCHEMA, *owner});
    arapi::ARBooleanList exists;
    arapi::ARStatusList status;
    arapi::ARGetMultipleContainers(
        &m_control, 0, &asked, &types, arapi::AR_CONTAINER_ATTRIBUTE_HIDDEN,
        owner != nullptr ? &owners : nullptr, &references, &exists, &m_names, &m_permissions,
        nullptr, &m_owners, &m_labels, &m_descriptions, &m_types, &m_references, &m_helpTexts,
        &m_timestamps, nullptr, &m_lastChanged, &m_diaries, nullptr, &status);
    FetchedObjects fetched{nullptr, FailureOf(status), {}};
    for (std::size_t i = 0; i < names.size() && i < exists.booleanList.size(); ++i) {
      if (exists.booleanList[i] == 0) fetched.missing.push_back(names[i]);
    }
    fetched.objects = std::make_unique<GuideObjects>(std::move(*this));
    return fetched;
  }

  int Count() const override { return static_cast<int>(m_names.numItems()); }
  bool Exists(int i) const override {
    return m_types.unsignedIntList[Index(i)] == arapi::AR_CONTAINER_GUIDE;
  }
  const std::string& Name(int i) const override { return m_names.nameList[Index(i)]; }

  std::string ListCells(int i) const override {
    const std::size_t at = Index(i);
    return HTMLCell(FormatTimestamp(false, m_timestamps.timestampList[at])) +
           HTMLCell(m_lastChanged.nameList[at]);
  }

  std::string PageBody(int i, const PageLinks& links) const override {
    const std::size_t at = Index(i);
    std::string body = HTMLAttributesStart("Active Link Guide Attributes");
    if (!m_labels.stringList[at].empty()) {
      body += HTMLAttributeRow("Label", m_labels.stringList[at]);
    }
    if (!m_descriptions.stringList[at].empty()) {
      body += HTMLAttributeRow("Description", m_descriptions.stringList[at]);
    }
    for (const arapi::ARContainerOwnerObj& owner : m_owners.ownerObjListList[at].ownerObjList) {
      body +=
          HTMLAttributeRow("Attached to Form", owner.ownerName, links.FormPage(owner.ownerName));
    }
    for (const arapi::ARReferenceStruct& reference :
         m_references.referenceListList[at].referenceList) {
      if (reference.type != arapi::AR_REFERENCE_ACTLINK) continue;
      // A guide links only the active link pages this export has written before it.
      const std::string page = ObjectPageName(ObjectType::ActiveLinks, reference.name);
      const bool linked = links.enabled && links.folder != nullptr && links.folder->HasPage(page);
      body += HTMLAttributeRow("Active Link", reference.name, linked ? page : std::string());
    }
    body += HTMLAttributeRow("Modified", FormatTimestamp(false, m_timestamps.timestampList[at]));
    body += HTMLAttributeRow("Modified By", m_lastChanged.nameList[at]);
    body += HTMLAttributesEnd();
    body += HTMLPermissions(PermissionsText(m_permissions.permissionList[at], m_groups));
    body += HTMLHelpText(m_helpTexts.stringList[at]);
    body += HTMLChangeHistory(m_control, {}, m_diaries.stringList[at]);
    return body;
  }

 private:
  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

  arapi::ARControlStruct m_control;
  const arapi::ARGroupInfoList& m_groups;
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

}  // namespace

const KindPageTexts& ActiveLinkGuidePageTexts() {
  static const KindPageTexts texts{ObjectType::ActiveLinkGuides,
                                   "Active Link Guide List",
                                   "Object Type: Active Link Guides",
                                   "Object Type: Active Link Guide",
                                   {"Name", "Modified", "Modified By"},
                                   "Active Link Guides",
                                   "active link guide"};
  return texts;
}

int WriteActiveLinkGuidesHTML(ExportFolder& folder, arapi::ARControlStruct control,
                              const std::vector<std::string>& names, const HtmlSettings& settings,
                              const arapi::ARGroupInfoList& groups) {
  if (names.empty()) return 0;
  return WriteListExport(
      folder, ActiveLinkGuidePageTexts(),
      [&] { return GuideObjects(control, groups).Fetch(names, nullptr); },
      static_cast<int>(names.size()), settings, control.server);
}

int WriteFormActiveLinkGuidesHTML(ExportFolder& folder, const std::string& listBaseName,
                                  arapi::ARControlStruct control,
                                  const std::vector<std::string>& forms, std::size_t formIndex,
                                  const HtmlSettings& settings,
                                  const arapi::ARGroupInfoList& groups) {
  if (formIndex >= forms.size()) return 0;
  return WriteFormList(
      folder, listBaseName, ActiveLinkGuidePageTexts(),
      [&] { return GuideObjects(control, groups).Fetch({}, &forms[formIndex]); },
      PageLinks{true, forms, settings.fields, &folder}, settings, control.server);
}

}  // namespace veltrane
