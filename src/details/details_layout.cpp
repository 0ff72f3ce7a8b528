/*
 * Describes each details window as data: its view class, pages, first page, tree, sizes and the
 * message number that means the object is missing. BuildLayouts makes the whole table once, and
 * DetailsLayoutOf hands out entries by kind. The category and first page lookups work on those
 * entries, and loaders pass the number from a layout to IsObjectMissing to tell a missing object
 * from other failures.
 */
#include "details/details_layout.h"

#include <algorithm>
#include <array>

namespace veltrane {
namespace {

constexpr DetailsSize kFrame{763, 560};
// The active link window has its own frame and page place, so a change to the shared ones does not
// reach it.
constexpr DetailsSize kActiveLinkFrame{755, 655};
constexpr DetailsRect kPage{153, 77, 590, 386};
constexpr DetailsRect kActiveLinkPage{153, 77, 585, 486};

constexpr DetailsPageLayout kHistory{"Change History", "PPHistory"};
constexpr DetailsPageLayout kHelp{"Help Text", "PPHelp"};
constexpr DetailsPageLayout kPermissions{"Permissions", "PPPermissions"};
constexpr DetailsPageLayout kActions{"Actions", "PPActions"};

// Workflow pages share one page class and differ only in their category.
DetailsPageLayout Workflow(std::string_view category) { return {category, "PPWorkflow"}; }

// Most windows share the frame, the page place and tree 1299.
DetailsViewLayout Layout(DetailsKind kind, std::string_view viewClass,
                         std::vector<DetailsPageLayout> pages, std::string_view firstPage,
                         std::int32_t notFoundNumber) {
  // The first page is given by category and should match one of the pages, or FirstPageOf falls
  // back to page 0.
  return {kind, viewClass, std::move(pages), firstPage, notFoundNumber, 1299, kFrame, kPage};
}

// The position of each entry is its key: DetailsLayoutOf indexes the list by the value of the
// kind. Entries must therefore stand in the order of DetailsKind, and a new kind needs its entry
// at the matching place.
std::vector<DetailsViewLayout> BuildLayouts() {
  using enum DetailsKind;
  // Both guide kinds use this General page; applications, packing lists and web services use
  // PPContainerOther instead.
  const DetailsPageLayout container{"General", "PPContainer"};
  const std::vector<DetailsPageLayout> containerOther = {
      {"General", "PPContainerOther"}, kPermissions, kHistory, kHelp};
  // Its not-found number is 0, which makes IsObjectMissing answer false for any status.
  DetailsViewLayout form = Layout(Form, "DetailsFormView",
                                  {{"Views", "PPFormViews"},
                                   {"Indexes", "PPFormIndexes"},
                                   {"Join Information", "PPJoin"},
                                   {"View Information", "PPView"},
                                   {"Vendor Information", "PPVendor"},
                                   {"Results List Fields", "PPResultslistFields"},
                                   {"Sort", "PPSort"},
                                   kPermissions,
                                   kHistory,
                                   kHelp,
                                   Workflow("Fields"),
                                   Workflow("Active Links"),
                                   Workflow("Filters"),
                                   Workflow("Escalations"),
                                   Workflow("Active Link Guides"),
                                   Workflow("Filter Guides"),
                                   Workflow("Cross Reference")},
                                  "Views", 0);
  // The form window differs from the shared layout in its tree alone, so that one value is
  // replaced after the call.
  form.treeId = 1271;
  // The active link entry is spelled out in full because its tree, frame and page place all differ
  // from what Layout fills in.
  return {
      std::move(form),
      {ActiveLink,
       "DetailsActivelinkView",
       {{"General", "PPActivelinkBasic"}, kActions, kPermissions, kHistory, kHelp},
       "General",
       346,
       1298,
       kActiveLinkFrame,
       kActiveLinkPage},
      Layout(ActiveLinkGuide, "DetailsActivelinkguideView",
             {container, Workflow("Active Links"), Workflow("Cross Reference"), kPermissions,
              kHistory, kHelp},
             "General", 8804),
      Layout(Filter, "DetailsFilterView", {{"General", "PPFilterBasic"}, kActions, kHistory, kHelp},
             "General", 323),
      Layout(FilterGuide, "DetailsFilterguideView",
             {container, Workflow("Filters"), Workflow("Cross Reference"), kHistory, kHelp},
             "General", 8804),
      Layout(Escalation, "DetailsEscalationView",
             {{"General", "PPEscalationBasic"}, kActions, kHistory, kHelp}, "General", 366),
      Layout(Application, "DetailsApplicationView", containerOther, "General", 8804),
      Layout(PackingList, "DetailsPackinglistView", containerOther, "General", 8804),
      Layout(WebService, "DetailsWebserviceView", containerOther, "General", 8804),
      Layout(Field, "DetailsFieldView", {kPermissions, kHistory, kHelp}, "Change History", 314),
      Layout(Menu, "DetailsMenuView", {kHistory, kHelp}, "Change History", 320),
      // The message and notification windows test 346, 323 or 366 by the workflow object's kind.
      Layout(Message, "DetailsMessageView", {{"General", "PPMessage"}, kHistory, kHelp}, "General",
             0),
      Layout(Notification, "DetailsNotificationView",
             {{"General", "PPNotification"}, kHistory, kHelp}, "General", 0),
      Layout(Image, "DetailsImageView", {{"General", "PPImage"}, kHistory, kHelp}, "General", 0),
  };
}

}  // namespace

const DetailsViewLayout& DetailsLayoutOf(DetailsKind kind) {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<DetailsViewLayout> layouts = BuildLayouts();
  // The index is not checked; a kind without an entry would read past the end.
  return layouts[static_cast<std::size_t>(kind)];
}

// The names keep page order, so an index into this list is also the index of the page.
std::vector<std::string> DetailsCategories(DetailsKind kind) {
  std::vector<std::string> categories;
  for (const DetailsPageLayout& page : DetailsLayoutOf(kind).pages) {
    categories.emplace_back(page.category);
  }
  return categories;
}

// The text must match exactly, case included. If a category occurred twice, the first would be
// found.
std::optional<std::size_t> PageOfCategory(const std::vector<std::string>& categories,
                                          std::string_view itemText) {
  const auto found = std::find(categories.begin(), categories.end(), itemText);
  if (found == categories.end()) return std::nullopt;
  return static_cast<std::size_t>(found - categories.begin());
}

// For a field the categories are "Permissions", "Change History" and "Help Text", and its first
// page is "Change History", so the result is 1.
std::size_t FirstPageOf(DetailsKind kind) {
  return PageOfCategory(DetailsCategories(kind), DetailsLayoutOf(kind).firstPage).value_or(0);
}

// Only the first message of the status is compared, so the number further down the list does not
// count as missing. With 346, a status that starts with message 346 gives true, and an empty one
// gives false.
bool IsObjectMissing(const arapi::ARStatusList& status, std::int32_t notFoundNumber) {
  return notFoundNumber != 0 && !status.empty() &&
         status.statusList.front().messageNum == notFoundNumber;
}

}  // namespace veltrane
