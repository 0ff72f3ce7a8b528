/*
 * Builds the HTML pages of active link guides on top of the shared container code. GuideObjects
 * tells ContainerObjects which container and reference types to ask for and adds the rows peculiar
 * to guides. Both public functions wrap FetchGuides in a callback, one asking by name and one by
 * owning form, and hand it to the shared list writers. The callbacks capture the parameters by
 * reference, so they can run only while the function that made them is still active.
 */
#include "htmldoc/active_link_guide_pages.h"

#include "htmldoc/container_objects.h"
#include "htmldoc/page_names.h"

namespace veltrane {
namespace {

// The active link guides that one get-several call returned.
class GuideObjects final : public ContainerObjects {
 public:
  // The reference type listed here limits what Fetch asks for, so a new kind of row in KindRows
  // needs its type added here too. The final true turns on the permissions section.
  GuideObjects(const arapi::ARControlStruct& control, const arapi::ARGroupInfoList& groups)
      : ContainerObjects(control, groups,
                         {arapi::AR_CONTAINER_GUIDE,
                          "Active Link Guide Attributes",
                          {arapi::AR_REFERENCE_ACTLINK},
                          true}) {}

 protected:
  // Rows for the owning forms come first, then the active links in the order of the guide's
  // reference list.
  std::string KindRows(std::size_t at, const PageLinks& links) const override {
    std::string rows = OwnerRows(at, [&](const std::string& form) { return links.FormPage(form); });
    for (const arapi::ARReferenceStruct& reference : References(at).referenceList) {
      // The name is looked up below as an active link page, which would be wrong for a reference
      // of another type.
      if (reference.type != arapi::AR_REFERENCE_ACTLINK) continue;
      // A guide links only the active link pages this export has written before it.
      rows +=
          AttributeRow("Active Link", reference.name,
                       links.PageIfThere(ObjectPageName(ObjectType::ActiveLinks, reference.name)));
    }
    return rows;
  }
};

// Callers give either names or an owner. With neither, Fetch would ask for every guide.
FetchedObjects FetchGuides(const arapi::ARControlStruct& control,
                           const arapi::ARGroupInfoList& groups,
                           const std::vector<std::string>& names, const std::string* owner) {
  return FetchContainers(std::make_unique<GuideObjects>(control, groups), names, owner);
}

}  // namespace

// The headings after Name must match the cells of ContainerObjects::ListCells in number and order.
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
  // An empty list must stop here, because Fetch takes it as a request for all guides.
  if (names.empty()) return 0;
  return WriteListExport(
      folder, ActiveLinkGuidePageTexts(),
      [&] { return FetchGuides(control, groups, names, nullptr); }, static_cast<int>(names.size()),
      settings, control.server);
}

int WriteFormActiveLinkGuidesHTML(ExportFolder& folder, const std::string& listBaseName,
                                  arapi::ARControlStruct control,
                                  const std::vector<std::string>& forms, std::size_t formIndex,
                                  const HtmlSettings& settings,
                                  const arapi::ARGroupInfoList& groups) {
  // Checked before the callback takes the address of forms[formIndex].
  if (formIndex >= forms.size()) return 0;
  return WriteFormList(
      folder, listBaseName, ActiveLinkGuidePageTexts(),
      [&] { return FetchGuides(control, groups, {}, &forms[formIndex]); },
      PageLinks{true, &forms, settings.fields, &folder, 0, formIndex}, settings, control.server);
}

}  // namespace veltrane
