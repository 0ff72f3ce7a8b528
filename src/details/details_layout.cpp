#include "details/details_layout.h"

#include <algorithm>
#include <array>

namespace veltrane {
namespace {

constexpr DetailsSize kFrame{763, 560};
constexpr DetailsSize kActiveLinkFrame{755, 655};
constexpr DetailsRect kPage{153, 77, 590, 386};
constexpr DetailsRect kActiveLinkPage{153, 77, 585, 486};

constexpr DetailsPageLayout kHistory{"Change History", "PPHistory",
                                     "the owner, the last change and the change diary"};
constexpr DetailsPageLayout kHelp{"Help Text", "PPHelp", "the help text"};
constexpr DetailsPageLayout kPermissions{"Permissions", "PPPermissions",
                                         "the groups that may use the object"};
constexpr DetailsPageLayout kActions{"Actions", "PPActions",
                                     "the names of the If and Else actions"};

DetailsPageLayout Workflow(std::string_view category, std::string_view what) {
  return {category, "PPWorkflow", what};
}

// Most windows share the frame, the page place and tree 1299.
DetailsViewLayout Layout(DetailsKind kind, std::string_view viewClass,
                         std::vector<DetailsPageLayout> pages, std::string_view firstPage,
                         std::int32_t notFoundNumber) {
  return {kind, viewClass, std::move(pages), firstPage, notFoundNumber, 1299, kFrame, kPage};
}

std::vector<DetailsViewLayout> BuildLayouts() {
  using enum DetailsKind;
  const DetailsPageLayout container{"General", "PPContainer",
                                    "the guide's label, description and forms"};
  const std::vector<DetailsPageLayout> containerOther = {
      {"General", "PPContainerOther", "the label and the description"},
      kPermissions,
      kHistory,
      kHelp};
  DetailsViewLayout form = Layout(
      Form, "DetailsFormView",
      {{"Views", "PPFormViews", "the form's views"},
       {"Indexes", "PPFormIndexes", "the form's indexes"},
       {"Join Information", "PPJoin", "the join's forms, type and criteria"},
       {"View Information", "PPView", "the view's table and key field"},
       {"Vendor Information", "PPVendor", "the vendor and its table"},
       {"Results List Fields", "PPResultslistFields", "the fields of the results list"},
       {"Sort", "PPSort", "the sort order of the results list"},
       kPermissions,
       kHistory,
       kHelp,
       Workflow("Fields", "the fields on this form"),
       Workflow("Active Links", "the active links directly related to this form"),
       Workflow("Filters", "the filters directly related to this form"),
       Workflow("Escalations", "the escalations directly related to this form"),
       Workflow("Active Link Guides", "the active link guides directly related to this form"),
       Workflow("Filter Guides", "the filter guides directly related to this form"),
       Workflow("Cross Reference", "the objects that reference this form")},
      "Views", 0);
  form.treeId = 1271;
  return {
      std::move(form),
      {ActiveLink,
       "DetailsActivelinkView",
       {{"General", "PPActivelinkBasic", "the active link's settings"},
        kActions,
        kPermissions,
        kHistory,
        kHelp},
       "General",
       346,
       1298,
       kActiveLinkFrame,
       kActiveLinkPage},
      Layout(ActiveLinkGuide, "DetailsActivelinkguideView",
             {container, Workflow("Active Links", "the active links in this guide"),
              Workflow("Cross Reference", "the active links that call this guide"), kPermissions,
              kHistory, kHelp},
             "General", 8804),
      Layout(Filter, "DetailsFilterView",
             {{"General", "PPFilterBasic", "the filter's settings"}, kActions, kHistory, kHelp},
             "General", 323),
      Layout(FilterGuide, "DetailsFilterguideView",
             {container, Workflow("Filters", "the filters in this guide"),
              Workflow("Cross Reference", "the filters that call this guide"), kHistory, kHelp},
             "General", 8804),
      Layout(Escalation, "DetailsEscalationView",
             {{"General", "PPEscalationBasic", "the escalation's settings"},
              kActions,
              kHistory,
              kHelp},
             "General", 366),
      Layout(Application, "DetailsApplicationView", containerOther, "General", 8804),
      Layout(PackingList, "DetailsPackinglistView", containerOther, "General", 8804),
      Layout(WebService, "DetailsWebserviceView", containerOther, "General", 8804),
      Layout(Field, "DetailsFieldView", {kPermissions, kHistory, kHelp}, "Change History", 314),
      Layout(Menu, "DetailsMenuView", {kHistory, kHelp}, "Change History", 320),
      // The message and notification windows test 346, 323 or 366 by the workflow object's kind.
      Layout(Message, "DetailsMessageView",
             {{"General", "PPMessage", "the message's text, type and number"}, kHistory, kHelp},
             "General", 0),
      Layout(Notification, "DetailsNotificationView",
             {{"General", "PPNotification", "the notification's text"}, kHistory, kHelp}, "General",
             0),
      Layout(Image, "DetailsImageView",
             {{"General", "PPImage", "the image's description and a preview"}, kHistory, kHelp},
             "General", 0),
  };
}

}  // namespace

const DetailsViewLayout& DetailsLayoutOf(DetailsKind kind) {
  static const std::vector<DetailsViewLayout> layouts = BuildLayouts();
  return layouts[static_cast<std::size_t>(kind)];
}

std::vector<std::string> DetailsCategories(DetailsKind kind) {
  std::vector<std::string> categories;
  for (const DetailsPageLayout& page : DetailsLayoutOf(kind).pages) {
    categories.emplace_back(page.category);
  }
  return categories;
}

std::optional<std::size_t> PageOfCategory(const std::vector<std::string>& categories,
                                          std::string_view itemText) {
  const auto found = std::find(categories.begin(), categories.end(), itemText);
  if (found == categories.end()) return std::nullopt;
  return static_cast<std::size_t>(found - categories.begin());
}

std::size_t FirstPageOf(DetailsKind kind) {
  return PageOfCategory(DetailsCategories(kind), DetailsLayoutOf(kind).firstPage).value_or(0);
}

bool IsObjectMissing(const arapi::ARStatusList& status, std::int32_t notFoundNumber) {
  return notFoundNumber != 0 && !status.empty() &&
         status.statusList.front().messageNum == notFoundNumber;
}

}  // namespace veltrane
