#include "details/details_layout.h"

#include <algorithm>
#include <array>

namespace veltrane {
namespace {

constexpr DetailsSize kFrame{763, 560};
constexpr DetailsSize kActiveLinkFrame{755, 655};
constexpr DetailsRect kPage{153, 77, 590, 386};
constexpr DetailsRect kActiveLinkPage{153, 77, 585, 486};

constexpr DetailsPageSpec kHistory{"Change History", "PPHistory",
                                   "the owner, the last change and the change diary"};
constexpr DetailsPageSpec kHelp{"Help Text", "PPHelp", "the help text"};
constexpr DetailsPageSpec kPermissions{"Permissions", "PPPermissions",
                                       "the groups that may use the object"};
constexpr DetailsPageSpec kActions{"Actions", "PPActions", "the names of the If and Else actions"};

DetailsPageSpec Workflow(std::string_view category, std::string_view what) {
  return {category, "PPWorkflow", what};
}

std::vector<DetailsViewSpec> BuildSpecs() {
  using enum DetailsKind;
  const DetailsPageSpec container{"General", "PPContainer",
                                  "the guide's label, description and forms"};
  const DetailsPageSpec containerOther{"General", "PPContainerOther",
                                       "the label and the description"};
  return {
      {Form,
       "DetailsFormView",
       {{"Views", "PPFormViews", "the form's views"},
        {"Indexes", "PPFormIndexes", "the form's indexes"},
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
       "Views",
       0,
       1271,
       kFrame,
       kPage},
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
      {ActiveLinkGuide,
       "DetailsActivelinkguideView",
       {container, Workflow("Active Links", "the active links in this guide"),
        Workflow("Cross Reference", "the active links that call this guide"), kPermissions,
        kHistory, kHelp},
       "General",
       8804,
       1299,
       kFrame,
       kPage},
      {Filter,
       "DetailsFilterView",
       {{"General", "PPFilterBasic", "the filter's settings"}, kActions, kHistory, kHelp},
       "General",
       323,
       1299,
       kFrame,
       kPage},
      {FilterGuide,
       "DetailsFilterguideView",
       {container, Workflow("Filters", "the filters in this guide"),
        Workflow("Cross Reference", "the filters that call this guide"), kHistory, kHelp},
       "General",
       8804,
       1299,
       kFrame,
       kPage},
      {Escalation,
       "DetailsEscalationView",
       {{"General", "PPEscalationBasic", "the escalation's settings"}, kActions, kHistory, kHelp},
       "General",
       366,
       1299,
       kFrame,
       kPage},
      {Application,
       "DetailsApplicationView",
       {containerOther, kPermissions, kHistory, kHelp},
       "General",
       8804,
       1299,
       kFrame,
       kPage},
      {PackingList,
       "DetailsPackinglistView",
       {containerOther, kPermissions, kHistory, kHelp},
       "General",
       8804,
       1299,
       kFrame,
       kPage},
      {WebService,
       "DetailsWebserviceView",
       {containerOther, kPermissions, kHistory, kHelp},
       "General",
       8804,
       1299,
       kFrame,
       kPage},
      {Field,
       "DetailsFieldView",
       {kPermissions, kHistory, kHelp},
       "Change History",
       314,
       1299,
       kFrame,
       kPage},
      {Menu, "DetailsMenuView", {kHistory, kHelp}, "Change History", 320, 1299, kFrame, kPage},
      {Message,
       "DetailsMessageView",
       {{"General", "PPMessage", "the message's text, type and number"}, kHistory, kHelp},
       "General",
       0,  // 346 or 323 by the workflow object's kind
       1299,
       kFrame,
       kPage},
      {Notification,
       "DetailsNotificationView",
       {{"General", "PPNotification", "the notification's text"}, kHistory, kHelp},
       "General",
       0,  // 366 or 323 by the workflow object's kind
       1299,
       kFrame,
       kPage},
      {Image,
       "DetailsImageView",
       {{"General", "PPImage", "the image's description and a preview"}, kHistory, kHelp},
       "General",
       0,
       1299,
       kFrame,
       kPage},
  };
}

}  // namespace

const DetailsViewSpec& DetailsViewSpecOf(DetailsKind kind) {
  static const std::vector<DetailsViewSpec> specs = BuildSpecs();
  return specs[static_cast<std::size_t>(kind)];
}

std::vector<std::string> DetailsCategories(DetailsKind kind) {
  std::vector<std::string> categories;
  for (const DetailsPageSpec& page : DetailsViewSpecOf(kind).pages) {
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
  return PageOfCategory(DetailsCategories(kind), DetailsViewSpecOf(kind).firstPage).value_or(0);
}

bool IsObjectMissing(const arapi::ARStatusList& status, std::int32_t notFoundNumber) {
  return notFoundNumber != 0 && !status.empty() &&
         status.statusList.front().messageNum == notFoundNumber;
}

}  // namespace veltrane
