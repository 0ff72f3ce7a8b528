/*
 * Writes filter guides as an HTML list with a page per guide. Both entry points go through
 * FetchFilterGuides, one with the selected names and the other with an owning form.
 * FilterGuideObjects leaves the reading and the common page parts to ContainerObjects and adds
 * only the rows for owners and filters.
 */
#include "htmldoc/filter_guide_pages.h"

#include "htmldoc/container_objects.h"
#include "htmldoc/page_names.h"

namespace veltrane {
namespace {

// The filter guides that one get-several call returned.
class FilterGuideObjects final : public ContainerObjects {
 public:
  // The base gets m_noGroups before any member of this class is constructed, which works because
  // that list is static.
  explicit FilterGuideObjects(const arapi::ARControlStruct& control)
      : ContainerObjects(control, m_noGroups,
                         {arapi::AR_CONTAINER_FILTER_GUIDE,
                          "Filter Guide Attributes",
                          {arapi::AR_REFERENCE_FILTER},
                          false}) {}

 protected:
  // Owner forms come first, then the filters in the order of the guide's references; a filter
  // referenced twice gets two rows.
  std::string KindRows(std::size_t at, const PageLinks& links) const override {
    std::string rows = OwnerRows(at, [&](const std::string& form) {
      return links.PageIfThere(ObjectPageName(ObjectType::Forms, form));
    });
    for (const arapi::ARReferenceStruct& reference : References(at).referenceList) {
      // Other reference types may be in the same list and get no row.
      if (reference.type != arapi::AR_REFERENCE_FILTER) continue;
      rows += AttributeRow("Filter", reference.name,
                           links.PageIfThere(ObjectPageName(ObjectType::Filters, reference.name)));
    }
    return rows;
  }

 private:
  static inline const arapi::ARGroupInfoList m_noGroups{};  // filter guides show no groups
};

// Callers use one of two ways: names with a null owner, or an empty name list with the owning
// form.
FetchedObjects FetchFilterGuides(const arapi::ARControlStruct& control,
                                 const std::vector<std::string>& names, const std::string* owner) {
  return FetchContainers(std::make_unique<FilterGuideObjects>(control), names, owner);
}

}  // namespace

const KindPageTexts& FilterGuidePageTexts() {
  static const KindPageTexts texts{ObjectType::FilterGuides,
                                   "Filter Guide List",
                                   "Object Type: Filter Guides",
                                   "Object Type: Filter Guide",
                                   {"Name", "Modified", "Modified By"},
                                   "Filter Guides",
                                   "filter guide"};
  return texts;
}

int WriteFilterGuidesHTML(ExportFolder& folder, arapi::ARControlStruct control,
                          const std::vector<std::string>& names, const HtmlSettings& settings) {
  // Nothing selected means no fetch and no list.
  if (names.empty()) return 0;
  return WriteListExport(
      folder, FilterGuidePageTexts(), [&] { return FetchFilterGuides(control, names, nullptr); },
      static_cast<int>(names.size()), settings, control.server);
}

int WriteFormFilterGuidesHTML(ExportFolder& folder, const std::string& listBaseName,
                              arapi::ARControlStruct control, const std::vector<std::string>& forms,
                              std::size_t formIndex, const HtmlSettings& settings) {
  // Guards forms[formIndex], whose address the callback passes on as the owner.
  if (formIndex >= forms.size()) return 0;
  return WriteFormList(
      folder, listBaseName, FilterGuidePageTexts(),
      [&] { return FetchFilterGuides(control, {}, &forms[formIndex]); },
      PageLinks{true, &forms, settings.fields, &folder, 0, formIndex}, settings, control.server);
}

}  // namespace veltrane
