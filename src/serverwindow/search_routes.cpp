#include "serverwindow/search_routes.h"

#include <array>

#include "common/messages.h"
#include "loaders/active_link_loaders.h"
#include "loaders/field_loaders.h"
#include "loaders/form_loaders.h"
#include "serverwindow/column_preferences.h"
#include "serverwindow/object_types.h"
#include "serverwindow/search_request.h"
#include "serverwindow/server_window_data.h"

namespace veltrane {
namespace {

using Step = SearchStep;
using Type = ObjectType;

LoadOutcome ActiveLinks(const LoaderTarget& target, const SearchInput& input) {
  return LoadActiveLinks(target, input.criterion, input.text);
}

LoadOutcome ActiveLinksByName(const LoaderTarget& target, const SearchInput& input) {
  return LoadActiveLinksByName(target, input.text);
}

LoadOutcome ActiveLinksModifiedSince(const LoaderTarget& target, const SearchInput& input) {
  return LoadActiveLinksModifiedSince(target, input.modifiedSince);
}

LoadOutcome ActiveLinksModifiedBy(const LoaderTarget& target, const SearchInput& input) {
  return LoadActiveLinksModifiedBy(target, input.text);
}

LoadOutcome ActiveLinksByText(const LoaderTarget& target, const SearchInput& input) {
  return LoadActiveLinksByText(target, input.text, input.criterion);
}

LoadOutcome ActiveLinksByField(const LoaderTarget& target, const SearchInput& input) {
  return LoadActiveLinksByField(target, input.text);
}

// No setting chosen finds the active links without execute-on settings.
LoadOutcome ActiveLinksByExecuteOn(const LoaderTarget& target, const SearchInput& input) {
  const ExecuteMaskChoice& choice = input.executeOn;
  if (choice.executeMask == 0) return LoadActiveLinks(target, "Execute On", input.text);
  return LoadActiveLinksByExecuteOn(target, static_cast<std::uint32_t>(choice.executeMask),
                                    choice.controlFieldFlag, choice.focusFieldFlag,
                                    ViewByCondition(target.activeViewByClause, "c"));
}

LoadOutcome Forms(const LoaderTarget& target, const SearchInput& input) {
  return LoadForms(target, input.text);
}

LoadOutcome FormsByName(const LoaderTarget& target, const SearchInput& input) {
  return LoadFormsByName(target, input.text);
}

LoadOutcome FormsByAlias(const LoaderTarget& target, const SearchInput& input) {
  return LoadFormsByAlias(target, input.text);
}

LoadOutcome FormsModifiedSince(const LoaderTarget& target, const SearchInput& input) {
  return LoadFormsModifiedSince(target, input.modifiedSince);
}

LoadOutcome FormsModifiedBy(const LoaderTarget& target, const SearchInput& input) {
  return LoadFormsModifiedBy(target, input.text);
}

LoadOutcome FormsByText(const LoaderTarget& target, const SearchInput& input) {
  return LoadFormsByText(target, input.text, input.criterion);
}

LoadOutcome Fields(const LoaderTarget& target, const SearchInput& input) {
  return LoadFields(target, input.criterion, input.text);
}

LoadOutcome FieldsById(const LoaderTarget& target, const SearchInput& input) {
  return LoadFieldsById(target, input.text);
}

LoadOutcome FieldsByName(const LoaderTarget& target, const SearchInput& input) {
  return LoadFieldsByName(target, input.text);
}

LoadOutcome FieldsModifiedSince(const LoaderTarget& target, const SearchInput& input) {
  return LoadFieldsModifiedSince(target, input.modifiedSince);
}

LoadOutcome FieldsModifiedBy(const LoaderTarget& target, const SearchInput& input) {
  return LoadFieldsModifiedBy(target, input.text);
}

LoadOutcome FieldsByText(const LoaderTarget& target, const SearchInput& input) {
  return LoadFieldsByText(target, input.criterion, input.text);
}

constexpr SearchRoute kRoutes[] = {
    {Type::Forms, "All", Step::Load, "LoadForms", Forms},
    {Type::Forms, "Forms Containing Data", Step::Load, "LoadForms", Forms},
    {Type::Forms, "Form Type", Step::Load, "LoadForms", Forms},
    {Type::Forms, "Name", Step::Load, "LoadFormsByName", FormsByName},
    {Type::Forms, "Alias", Step::Load, "LoadFormsByAlias", FormsByAlias},
    {Type::Forms, "Modified Since", Step::ModifiedSince, "LoadFormsModifiedSince",
     FormsModifiedSince},
    {Type::Forms, "Modified By", Step::Load, "LoadFormsModifiedBy", FormsModifiedBy},
    {Type::Forms, "Change History", Step::Load, "LoadFormsByText", FormsByText},
    {Type::Forms, "Help Text", Step::Load, "LoadFormsByText", FormsByText},

    {Type::ActiveLinks, "All", Step::Load, "LoadActiveLinks", ActiveLinks},
    {Type::ActiveLinks, "Enabled", Step::Load, "LoadActiveLinks", ActiveLinks},
    {Type::ActiveLinks, "Disabled", Step::Load, "LoadActiveLinks", ActiveLinks},
    {Type::ActiveLinks, "Action", Step::Load, "LoadActiveLinks", ActiveLinks},
    {Type::ActiveLinks, "Name", Step::Load, "LoadActiveLinksByName", ActiveLinksByName},
    {Type::ActiveLinks, "Modified Since", Step::ModifiedSince, "LoadActiveLinksModifiedSince",
     ActiveLinksModifiedSince},
    {Type::ActiveLinks, "Modified By", Step::Load, "LoadActiveLinksModifiedBy",
     ActiveLinksModifiedBy},
    {Type::ActiveLinks, "Change History", Step::Load, "LoadActiveLinksByText", ActiveLinksByText},
    {Type::ActiveLinks, "Help Text", Step::Load, "LoadActiveLinksByText", ActiveLinksByText},
    {Type::ActiveLinks, "Field ID", Step::Load, "LoadActiveLinksByField", ActiveLinksByField},
    {Type::ActiveLinks, "Execute On", Step::ActiveLinkExecuteOn, "LoadActiveLinksByExecuteOn",
     ActiveLinksByExecuteOn},

    {Type::Filters, "All", Step::Load, "LoadFilters", nullptr},
    {Type::Filters, "Enabled", Step::Load, "LoadFilters", nullptr},
    {Type::Filters, "Disabled", Step::Load, "LoadFilters", nullptr},
    {Type::Filters, "Action", Step::Load, "LoadFilters", nullptr},
    {Type::Filters, "Name", Step::Load, "LoadFiltersByName", nullptr},
    {Type::Filters, "Modified Since", Step::ModifiedSince, "LoadFiltersModifiedSince", nullptr},
    {Type::Filters, "Modified By", Step::Load, "LoadFiltersModifiedBy", nullptr},
    {Type::Filters, "Change History", Step::Load, "LoadFiltersByText", nullptr},
    {Type::Filters, "Help Text", Step::Load, "LoadFiltersByText", nullptr},
    {Type::Filters, "Execute On", Step::FilterExecuteOn, "LoadFiltersByExecuteOn", nullptr},

    {Type::Escalations, "All", Step::Load, "LoadEscalations", nullptr},
    {Type::Escalations, "Enabled", Step::Load, "LoadEscalations", nullptr},
    {Type::Escalations, "Disabled", Step::Load, "LoadEscalations", nullptr},
    {Type::Escalations, "Escalation Type", Step::Load, "LoadEscalations", nullptr},
    {Type::Escalations, "Action", Step::Load, "LoadEscalations", nullptr},
    {Type::Escalations, "Name", Step::Load, "LoadEscalationsByName", nullptr},
    {Type::Escalations, "Modified Since", Step::ModifiedSince, "LoadEscalationsModifiedSince",
     nullptr},
    {Type::Escalations, "Modified By", Step::Load, "LoadEscalationsModifiedBy", nullptr},
    {Type::Escalations, "Change History", Step::Load, "LoadEscalationsByText", nullptr},
    {Type::Escalations, "Help Text", Step::Load, "LoadEscalationsByText", nullptr},

    {Type::ActiveLinkGuides, "All", Step::Load, "LoadActiveLinkGuides", nullptr},
    {Type::ActiveLinkGuides, "Empty Guides", Step::Load, "LoadActiveLinkGuides", nullptr},
    {Type::ActiveLinkGuides, "Name", Step::Load, "LoadActiveLinkGuidesByName", nullptr},
    {Type::ActiveLinkGuides, "Modified Since", Step::ModifiedSince,
     "LoadActiveLinkGuidesModifiedSince", nullptr},
    {Type::ActiveLinkGuides, "Modified By", Step::Load, "LoadActiveLinkGuidesModifiedBy", nullptr},
    {Type::ActiveLinkGuides, "Change History", Step::Load, "LoadActiveLinkGuidesByText", nullptr},
    {Type::ActiveLinkGuides, "Help Text", Step::Load, "LoadActiveLinkGuidesByText", nullptr},

    {Type::FilterGuides, "All", Step::Load, "LoadFilterGuides", nullptr},
    {Type::FilterGuides, "Empty Guides", Step::Load, "LoadFilterGuides", nullptr},
    {Type::FilterGuides, "Name", Step::Load, "LoadFilterGuidesByName", nullptr},
    {Type::FilterGuides, "Modified Since", Step::ModifiedSince, "LoadFilterGuidesModifiedSince",
     nullptr},
    {Type::FilterGuides, "Modified By", Step::Load, "LoadFilterGuidesModifiedBy", nullptr},
    {Type::FilterGuides, "Change History", Step::Load, "LoadFilterGuidesByText", nullptr},
    {Type::FilterGuides, "Help Text", Step::Load, "LoadFilterGuidesByText", nullptr},

    {Type::Applications, "All", Step::Load, "LoadApplications", nullptr},
    {Type::Applications, "Name", Step::Load, "LoadApplicationsByName", nullptr},
    {Type::Applications, "Modified Since", Step::ModifiedSince, "LoadApplicationsModifiedSince",
     nullptr},
    {Type::Applications, "Modified By", Step::Load, "LoadApplicationsModifiedBy", nullptr},
    {Type::Applications, "Change History", Step::Load, "LoadApplicationsByText", nullptr},
    {Type::Applications, "Help Text", Step::Load, "LoadApplicationsByText", nullptr},

    {Type::PackingLists, "All", Step::Load, "LoadPackingLists", nullptr},
    {Type::PackingLists, "Name", Step::Load, "LoadPackingListsByName", nullptr},
    {Type::PackingLists, "Modified Since", Step::ModifiedSince, "LoadPackingListsModifiedSince",
     nullptr},
    {Type::PackingLists, "Modified By", Step::Load, "LoadPackingListsModifiedBy", nullptr},
    {Type::PackingLists, "Change History", Step::Load, "LoadPackingListsByText", nullptr},
    {Type::PackingLists, "Help Text", Step::Load, "LoadPackingListsByText", nullptr},

    {Type::WebServices, "All", Step::Load, "LoadWebServices", nullptr},
    {Type::WebServices, "Name", Step::Load, "LoadWebServicesByName", nullptr},
    {Type::WebServices, "Modified Since", Step::ModifiedSince, "LoadWebServicesModifiedSince",
     nullptr},
    {Type::WebServices, "Modified By", Step::Load, "LoadWebServicesModifiedBy", nullptr},
    {Type::WebServices, "Change History", Step::Load, "LoadWebServicesByText", nullptr},
    {Type::WebServices, "Help Text", Step::Load, "LoadWebServicesByText", nullptr},

    {Type::Menus, "All", Step::Load, "LoadMenus", nullptr},
    {Type::Menus, "Unused Menus", Step::Load, "LoadMenus", nullptr},
    {Type::Menus, "Orphaned Menus", Step::Load, "LoadMenus", nullptr},
    {Type::Menus, "Menu Type", Step::Load, "LoadMenus", nullptr},
    {Type::Menus, "Name", Step::Load, "LoadMenusByName", nullptr},
    {Type::Menus, "Modified Since", Step::ModifiedSince, "LoadMenusModifiedSince", nullptr},
    {Type::Menus, "Modified By", Step::Load, "LoadMenusModifiedBy", nullptr},
    {Type::Menus, "Change History", Step::Load, "LoadMenusByText", nullptr},
    {Type::Menus, "Help Text", Step::Load, "LoadMenusByText", nullptr},

    {Type::Fields, "All", Step::Load, "LoadFields", Fields},
    {Type::Fields, "Field Type", Step::Load, "LoadFields", Fields},
    {Type::Fields, "Field ID", Step::Load, "LoadFieldsById", FieldsById},
    {Type::Fields, "Name", Step::Load, "LoadFieldsByName", FieldsByName},
    {Type::Fields, "Modified Since", Step::ModifiedSince, "LoadFieldsModifiedSince",
     FieldsModifiedSince},
    {Type::Fields, "Modified By", Step::Load, "LoadFieldsModifiedBy", FieldsModifiedBy},
    {Type::Fields, "Change History", Step::Load, "LoadFieldsByText", FieldsByText},
    {Type::Fields, "Help Text", Step::Load, "LoadFieldsByText", FieldsByText},

    {Type::Images, "All", Step::Load, "LoadImages", nullptr},
    {Type::Images, "Name", Step::Load, "LoadImages", nullptr},
    {Type::Images, "Image Type", Step::Load, "LoadImages", nullptr},
    {Type::Images, "Modified By", Step::Load, "LoadImages", nullptr},
    {Type::Images, "Change History", Step::Load, "LoadImages", nullptr},
    {Type::Images, "Modified Since", Step::ModifiedSince, "LoadImagesModifiedSince", nullptr},

    {Type::Messages, "All", Step::Load, "LoadMessages", nullptr},
    {Type::Messages, "Message Type", Step::Load, "LoadMessages", nullptr},
    {Type::Messages, "Message Text", Step::Load, "LoadMessagesByText", nullptr},
    {Type::Messages, "Message Number", Step::Load, "LoadMessagesByNumber", nullptr},

    {Type::Notifications, "All", Step::Load, "LoadNotifications", nullptr},
    {Type::Notifications, "Notification Type", Step::Load, "LoadNotifications", nullptr},
    {Type::Notifications, "Notification Text", Step::Load, "LoadNotificationsByText", nullptr},
};

}  // namespace

std::span<const SearchRoute> SearchRoutes() { return kRoutes; }

LoaderTarget TargetOf(ServerWindowData& doc, ObjectType objectType) {
  LoaderTarget target;
  target.control = doc.connection.control;
  target.status = doc.connection.status;
  target.activeViewByClause = doc.activeViewByClause;
  for (int column : HiddenColumnsOf(objectType)) target.shown.Hide(column);
  if (IsObjectType(objectType)) target.list = &doc.resultLists[objectType];
  return target;
}

const SearchRoute* FindSearchRoute(ObjectType objectType, std::string_view criterion) {
  static constexpr SearchRoute kSqlResults = {Type::SqlResults, "", Step::CountOnly, "", nullptr};
  if (objectType == Type::SqlResults) return &kSqlResults;
  for (const SearchRoute& route : kRoutes) {
    if (route.objectType == objectType && route.criterion == criterion) return &route;
  }
  return nullptr;
}

SearchOutcome RunSearchRoute(const SearchRoute& route, ServerWindowData& doc,
                             const SearchInput& input) {
  if (route.step == Step::CountOnly) return SearchEnd::NoSearch;
  if (route.loader == nullptr) {
    ShowMessage(SearchNotBuiltText({route.objectType, input.criterion, input.text}), false);
    return SearchEnd::NotBuilt;
  }
  const LoadOutcome outcome = route.loader(TargetOf(doc, route.objectType), input);
  return {outcome.Failed() ? SearchEnd::Failed : SearchEnd::Done, outcome.uncheckedRows};
}

}  // namespace veltrane
