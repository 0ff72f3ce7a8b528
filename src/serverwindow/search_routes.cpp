/*
 * Turns a pair of object type and criterion into a loader call and remembers what ran.
 * FindSearchRoute picks a row of a constant table, and RunSearchRoute builds the loader's target
 * from the window data, calls the row's adapter and stores the search in that same data.
 * RunSearchAgain replays the stored search, while UnreadShownColumns compares it with the columns
 * visible now. The adapters give loaders with different parameters one common signature. Nothing
 * here asks for a date or settings: the caller reads the route's step and fills the SearchInput
 * before it runs the route.
 */
#include "serverwindow/search_routes.h"

#include <array>

#include "loaders/active_link_loaders.h"
#include "loaders/container_loaders.h"
#include "loaders/escalation_loaders.h"
#include "loaders/field_loaders.h"
#include "loaders/filter_loaders.h"
#include "loaders/form_loaders.h"
#include "loaders/image_loaders.h"
#include "loaders/menu_loaders.h"
#include "loaders/message_loaders.h"
#include "loaders/notification_loaders.h"
#include "serverwindow/column_preferences.h"
#include "serverwindow/object_types.h"
#include "serverwindow/server_window_data.h"

namespace veltrane {
namespace {

using Step = SearchStep;
using Type = ObjectType;

// Four routes (All, Enabled, Disabled, Action) share this loader, so the criterion goes along as
// the only thing that tells them apart.
LoadOutcome ActiveLinks(const LoaderTarget& target, const SearchInput& input) {
  return LoadActiveLinks(target, input.criterion, input.text);
}

// The criterion is dropped because this loader serves a single route; the typed text is all it
// needs.
LoadOutcome ActiveLinksByName(const LoaderTarget& target, const SearchInput& input) {
  return LoadActiveLinksByName(target, input.text);
}

// Reads the chosen moment and ignores the typed text. An input whose step was skipped still holds
// 0 here, which is the start of 1970.
LoadOutcome ActiveLinksModifiedSince(const LoaderTarget& target, const SearchInput& input) {
  return LoadActiveLinksModifiedSince(target, input.modifiedSince);
}

LoadOutcome ActiveLinksModifiedBy(const LoaderTarget& target, const SearchInput& input) {
  return LoadActiveLinksModifiedBy(target, input.text);
}

// The text comes before the criterion, the reverse of ActiveLinks. Both are strings, so a swap
// would compile and search for the criterion's name.
LoadOutcome ActiveLinksByText(const LoaderTarget& target, const SearchInput& input) {
  return LoadActiveLinksByText(target, input.text, input.criterion);
}

// The field id is passed as typed; no conversion to a number or check of it happens on this side.
LoadOutcome ActiveLinksByField(const LoaderTarget& target, const SearchInput& input) {
  return LoadActiveLinksByField(target, input.text);
}

// No setting chosen finds the active links without execute-on settings.
LoadOutcome ActiveLinksByExecuteOn(const LoaderTarget& target, const SearchInput& input) {
  const ExecuteMaskChoice& choice = input.executeOn;
  // The mask alone decides the branch. A mask of 0 goes to the general loader with the fixed
  // criterion "Execute On"; a mask of 4, say, goes to the loader below together with both flags.
  if (choice.executeMask == 0) return LoadActiveLinks(target, "Execute On", input.text);
  return LoadActiveLinksByExecuteOn(target, static_cast<std::uint32_t>(choice.executeMask),
                                    choice.controlFieldFlag, choice.focusFieldFlag,
                                    ViewByCondition(target.activeViewByClause, "c"));
}

// The criterion separates the two routes served here, All and Field Type.
LoadOutcome Fields(const LoaderTarget& target, const SearchInput& input) {
  return LoadFields(target, input.criterion, input.text);
}

// Takes the criterion first, unlike ActiveLinksByText, so the two adapters are not interchangeable
// although their loaders take the same types.
LoadOutcome FieldsByText(const LoaderTarget& target, const SearchInput& input) {
  return LoadFieldsByText(target, input.criterion, input.text);
}

// Loaders whose arguments after the target are one of the search's inputs.
template <LoadOutcome (*Load)(const LoaderTarget&, const std::string&)>
LoadOutcome ByCriterion(const LoaderTarget& target, const SearchInput& input) {
  // The loader is a template argument, so each instantiation is an ordinary function with the
  // signature of SearchLoader. That lets a table row bind to it by reference without any object to
  // hold state.
  return Load(target, input.criterion);
}

// For loaders that need no criterion. Given the criterion "Name" and the text "abc", the loader
// sees only "abc".
template <LoadOutcome (*Load)(const LoaderTarget&, const std::string&)>
LoadOutcome ByTypedText(const LoaderTarget& target, const SearchInput& input) {
  return Load(target, input.text);
}

// For the Modified Since routes. The second parameter is a 64-bit time, so a loader that takes
// text cannot be plugged in here by mistake.
template <LoadOutcome (*Load)(const LoaderTarget&, std::int64_t)>
LoadOutcome SinceTime(const LoaderTarget& target, const SearchInput& input) {
  return Load(target, input.modifiedSince);
}

// Hands over the text and then the criterion: Help Text with "abc" becomes Load(target, "abc",
// "Help Text"). CriterionAndText accepts loaders of exactly the same type, so the compiler cannot
// notice when a row names the wrong one of the two; check the loader's parameter order before
// adding a row.
template <LoadOutcome (*Load)(const LoaderTarget&, const std::string&, const std::string&)>
LoadOutcome InText(const LoaderTarget& target, const SearchInput& input) {
  return Load(target, input.text, input.criterion);
}

// Hands over the criterion and then the text: Help Text with "abc" becomes Load(target, "Help
// Text", "abc"). The table also uses it for LoadMenusByText, whereas the other ByText loaders that
// go through a template use InText.
template <LoadOutcome (*Load)(const LoaderTarget&, const std::string&, const std::string&)>
LoadOutcome CriterionAndText(const LoaderTarget& target, const SearchInput& input) {
  return Load(target, input.criterion, input.text);
}

// No operation chosen goes to the loader too: it finds the filters that run on none.
LoadOutcome FiltersByExecuteOn(const LoaderTarget& target, const SearchInput& input) {
  // The cast to unsigned keeps the bit pattern, so a mask with its top bit set, negative as a
  // signed number, reaches the loader with the same operations chosen.
  return LoadFiltersByExecuteOn(target, static_cast<std::uint32_t>(input.operationMask),
                                ViewByCondition(target.activeViewByClause, "c"));
}

// Each pair of type and criterion stands here once; FindSearchRoute returns the first match, so a
// second row for the same pair would never be reached. The step must fit what the adapter reads: a
// row with SinceTime needs Step::ModifiedSince, or the moment stays 0. The loader's name is plain
// text beside the loader, and nothing checks that the two agree, so change them together. The
// table lives as long as the program, which lets a ListSearch keep the address of a row.
constexpr SearchRoute kRoutes[] = {
    {Type::Forms, "All", Step::Load, "LoadForms", ByTypedText<LoadForms>},
    {Type::Forms, "Forms Containing Data", Step::Load, "LoadForms", ByTypedText<LoadForms>},
    {Type::Forms, "Form Type", Step::Load, "LoadForms", ByTypedText<LoadForms>},
    {Type::Forms, "Name", Step::Load, "LoadFormsByName", ByTypedText<LoadFormsByName>},
    {Type::Forms, "Alias", Step::Load, "LoadFormsByAlias", ByTypedText<LoadFormsByAlias>},
    {Type::Forms, "Modified Since", Step::ModifiedSince, "LoadFormsModifiedSince",
     SinceTime<LoadFormsModifiedSince>},
    {Type::Forms, "Modified By", Step::Load, "LoadFormsModifiedBy",
     ByTypedText<LoadFormsModifiedBy>},
    {Type::Forms, "Change History", Step::Load, "LoadFormsByText", InText<LoadFormsByText>},
    {Type::Forms, "Help Text", Step::Load, "LoadFormsByText", InText<LoadFormsByText>},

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

    {Type::Filters, "All", Step::Load, "LoadFilters", CriterionAndText<LoadFilters>},
    {Type::Filters, "Enabled", Step::Load, "LoadFilters", CriterionAndText<LoadFilters>},
    {Type::Filters, "Disabled", Step::Load, "LoadFilters", CriterionAndText<LoadFilters>},
    {Type::Filters, "Action", Step::Load, "LoadFilters", CriterionAndText<LoadFilters>},
    {Type::Filters, "Name", Step::Load, "LoadFiltersByName", ByTypedText<LoadFiltersByName>},
    {Type::Filters, "Modified Since", Step::ModifiedSince, "LoadFiltersModifiedSince",
     SinceTime<LoadFiltersModifiedSince>},
    {Type::Filters, "Modified By", Step::Load, "LoadFiltersModifiedBy",
     ByTypedText<LoadFiltersModifiedBy>},
    {Type::Filters, "Change History", Step::Load, "LoadFiltersByText", InText<LoadFiltersByText>},
    {Type::Filters, "Help Text", Step::Load, "LoadFiltersByText", InText<LoadFiltersByText>},
    {Type::Filters, "Execute On", Step::FilterExecuteOn, "LoadFiltersByExecuteOn",
     FiltersByExecuteOn},

    {Type::Escalations, "All", Step::Load, "LoadEscalations", CriterionAndText<LoadEscalations>},
    {Type::Escalations, "Enabled", Step::Load, "LoadEscalations",
     CriterionAndText<LoadEscalations>},
    {Type::Escalations, "Disabled", Step::Load, "LoadEscalations",
     CriterionAndText<LoadEscalations>},
    {Type::Escalations, "Escalation Type", Step::Load, "LoadEscalations",
     CriterionAndText<LoadEscalations>},
    {Type::Escalations, "Action", Step::Load, "LoadEscalations", CriterionAndText<LoadEscalations>},
    {Type::Escalations, "Name", Step::Load, "LoadEscalationsByName",
     ByTypedText<LoadEscalationsByName>},
    {Type::Escalations, "Modified Since", Step::ModifiedSince, "LoadEscalationsModifiedSince",
     SinceTime<LoadEscalationsModifiedSince>},
    {Type::Escalations, "Modified By", Step::Load, "LoadEscalationsModifiedBy",
     ByTypedText<LoadEscalationsModifiedBy>},
    {Type::Escalations, "Change History", Step::Load, "LoadEscalationsByText",
     InText<LoadEscalationsByText>},
    {Type::Escalations, "Help Text", Step::Load, "LoadEscalationsByText",
     InText<LoadEscalationsByText>},

    {Type::ActiveLinkGuides, "All", Step::Load, "LoadActiveLinkGuides",
     ByCriterion<LoadActiveLinkGuides>},
    {Type::ActiveLinkGuides, "Empty Guides", Step::Load, "LoadActiveLinkGuides",
     ByCriterion<LoadActiveLinkGuides>},
    {Type::ActiveLinkGuides, "Name", Step::Load, "LoadActiveLinkGuidesByName",
     ByTypedText<LoadActiveLinkGuidesByName>},
    {Type::ActiveLinkGuides, "Modified Since", Step::ModifiedSince,
     "LoadActiveLinkGuidesModifiedSince", SinceTime<LoadActiveLinkGuidesModifiedSince>},
    {Type::ActiveLinkGuides, "Modified By", Step::Load, "LoadActiveLinkGuidesModifiedBy",
     ByTypedText<LoadActiveLinkGuidesModifiedBy>},
    {Type::ActiveLinkGuides, "Change History", Step::Load, "LoadActiveLinkGuidesByText",
     InText<LoadActiveLinkGuidesByText>},
    {Type::ActiveLinkGuides, "Help Text", Step::Load, "LoadActiveLinkGuidesByText",
     InText<LoadActiveLinkGuidesByText>},

    {Type::FilterGuides, "All", Step::Load, "LoadFilterGuides", ByCriterion<LoadFilterGuides>},
    {Type::FilterGuides, "Empty Guides", Step::Load, "LoadFilterGuides",
     ByCriterion<LoadFilterGuides>},
    {Type::FilterGuides, "Name", Step::Load, "LoadFilterGuidesByName",
     ByTypedText<LoadFilterGuidesByName>},
    {Type::FilterGuides, "Modified Since", Step::ModifiedSince, "LoadFilterGuidesModifiedSince",
     SinceTime<LoadFilterGuidesModifiedSince>},
    {Type::FilterGuides, "Modified By", Step::Load, "LoadFilterGuidesModifiedBy",
     ByTypedText<LoadFilterGuidesModifiedBy>},
    {Type::FilterGuides, "Change History", Step::Load, "LoadFilterGuidesByText",
     InText<LoadFilterGuidesByText>},
    {Type::FilterGuides, "Help Text", Step::Load, "LoadFilterGuidesByText",
     InText<LoadFilterGuidesByText>},

    {Type::Applications, "All", Step::Load, "LoadApplications", ByCriterion<LoadApplications>},
    {Type::Applications, "Name", Step::Load, "LoadApplicationsByName",
     ByTypedText<LoadApplicationsByName>},
    {Type::Applications, "Modified Since", Step::ModifiedSince, "LoadApplicationsModifiedSince",
     SinceTime<LoadApplicationsModifiedSince>},
    {Type::Applications, "Modified By", Step::Load, "LoadApplicationsModifiedBy",
     ByTypedText<LoadApplicationsModifiedBy>},
    {Type::Applications, "Change History", Step::Load, "LoadApplicationsByText",
     InText<LoadApplicationsByText>},
    {Type::Applications, "Help Text", Step::Load, "LoadApplicationsByText",
     InText<LoadApplicationsByText>},

    {Type::PackingLists, "All", Step::Load, "LoadPackingLists", ByCriterion<LoadPackingLists>},
    {Type::PackingLists, "Name", Step::Load, "LoadPackingListsByName",
     ByTypedText<LoadPackingListsByName>},
    {Type::PackingLists, "Modified Since", Step::ModifiedSince, "LoadPackingListsModifiedSince",
     SinceTime<LoadPackingListsModifiedSince>},
    {Type::PackingLists, "Modified By", Step::Load, "LoadPackingListsModifiedBy",
     ByTypedText<LoadPackingListsModifiedBy>},
    {Type::PackingLists, "Change History", Step::Load, "LoadPackingListsByText",
     InText<LoadPackingListsByText>},
    {Type::PackingLists, "Help Text", Step::Load, "LoadPackingListsByText",
     InText<LoadPackingListsByText>},

    {Type::WebServices, "All", Step::Load, "LoadWebServices", ByCriterion<LoadWebServices>},
    {Type::WebServices, "Name", Step::Load, "LoadWebServicesByName",
     ByTypedText<LoadWebServicesByName>},
    {Type::WebServices, "Modified Since", Step::ModifiedSince, "LoadWebServicesModifiedSince",
     SinceTime<LoadWebServicesModifiedSince>},
    {Type::WebServices, "Modified By", Step::Load, "LoadWebServicesModifiedBy",
     ByTypedText<LoadWebServicesModifiedBy>},
    {Type::WebServices, "Change History", Step::Load, "LoadWebServicesByText",
     InText<LoadWebServicesByText>},
    {Type::WebServices, "Help Text", Step::Load, "LoadWebServicesByText",
     InText<LoadWebServicesByText>},

    {Type::Menus, "All", Step::Load, "LoadMenus", CriterionAndText<LoadMenus>},
    {Type::Menus, "Unused Menus", Step::Load, "LoadMenus", CriterionAndText<LoadMenus>},
    {Type::Menus, "Orphaned Menus", Step::Load, "LoadMenus", CriterionAndText<LoadMenus>},
    {Type::Menus, "Menu Type", Step::Load, "LoadMenus", CriterionAndText<LoadMenus>},
    {Type::Menus, "Name", Step::Load, "LoadMenusByName", ByTypedText<LoadMenusByName>},
    {Type::Menus, "Modified Since", Step::ModifiedSince, "LoadMenusModifiedSince",
     SinceTime<LoadMenusModifiedSince>},
    {Type::Menus, "Modified By", Step::Load, "LoadMenusModifiedBy",
     ByTypedText<LoadMenusModifiedBy>},
    {Type::Menus, "Change History", Step::Load, "LoadMenusByText",
     CriterionAndText<LoadMenusByText>},
    {Type::Menus, "Help Text", Step::Load, "LoadMenusByText", CriterionAndText<LoadMenusByText>},

    {Type::Fields, "All", Step::Load, "LoadFields", Fields},
    {Type::Fields, "Field Type", Step::Load, "LoadFields", Fields},
    {Type::Fields, "Field ID", Step::Load, "LoadFieldsById", ByTypedText<LoadFieldsById>},
    {Type::Fields, "Name", Step::Load, "LoadFieldsByName", ByTypedText<LoadFieldsByName>},
    {Type::Fields, "Modified Since", Step::ModifiedSince, "LoadFieldsModifiedSince",
     SinceTime<LoadFieldsModifiedSince>},
    {Type::Fields, "Modified By", Step::Load, "LoadFieldsModifiedBy",
     ByTypedText<LoadFieldsModifiedBy>},
    {Type::Fields, "Change History", Step::Load, "LoadFieldsByText", FieldsByText},
    {Type::Fields, "Help Text", Step::Load, "LoadFieldsByText", FieldsByText},

    {Type::Images, "All", Step::Load, "LoadImages", CriterionAndText<LoadImages>},
    {Type::Images, "Name", Step::Load, "LoadImages", CriterionAndText<LoadImages>},
    {Type::Images, "Image Type", Step::Load, "LoadImages", CriterionAndText<LoadImages>},
    {Type::Images, "Modified By", Step::Load, "LoadImages", CriterionAndText<LoadImages>},
    {Type::Images, "Change History", Step::Load, "LoadImages", CriterionAndText<LoadImages>},
    {Type::Images, "Modified Since", Step::ModifiedSince, "LoadImagesModifiedSince",
     SinceTime<LoadImagesModifiedSince>},

    {Type::Messages, "All", Step::Load, "LoadMessages", CriterionAndText<LoadMessages>},
    {Type::Messages, "Message Type", Step::Load, "LoadMessages", CriterionAndText<LoadMessages>},
    {Type::Messages, "Message Text", Step::Load, "LoadMessagesByText",
     ByTypedText<LoadMessagesByText>},
    {Type::Messages, "Message Number", Step::Load, "LoadMessagesByNumber",
     ByTypedText<LoadMessagesByNumber>},

    {Type::Notifications, "All", Step::Load, "LoadNotifications",
     CriterionAndText<LoadNotifications>},
    {Type::Notifications, "Notification Type", Step::Load, "LoadNotifications",
     CriterionAndText<LoadNotifications>},
    {Type::Notifications, "Notification Text", Step::Load, "LoadNotificationsByText",
     ByTypedText<LoadNotificationsByText>},
};

}  // namespace

// The span looks straight into the constant table, so it is cheap to take and stays valid for the
// whole run of the program.
std::span<const SearchRoute> SearchRoutes() { return kRoutes; }

// Gathers what a loader needs for one list. The target points into doc, so it must not outlive it,
// and it is built anew for each run so that it reflects the connection and preferences of that
// moment.
LoaderTarget TargetOf(ServerWindowData& doc, ObjectType objectType) {
  LoaderTarget target;
  target.control = doc.connection.control;
  target.status = doc.connection.status;
  target.activeViewByClause = doc.activeViewByClause;
  // Columns hidden now are marked before the loader runs. RunRoute later stores the skipped ones,
  // which is how the window knows which cells were left unread.
  for (int column : HiddenColumnsOf(objectType)) target.shown.Hide(column);
  // The check comes before the index: a value that is no object type has no entry in resultLists,
  // so the target then gets no list from here.
  if (IsObjectType(objectType)) target.list = &doc.resultLists[objectType];
  return target;
}

// The comparison is exact, including case: "Name" finds a route and "name" does not. The result
// points into the table and may be kept.
const SearchRoute* FindSearchRoute(ObjectType objectType, std::string_view criterion) {
  for (const SearchRoute& route : kRoutes) {
    if (route.objectType == objectType && route.criterion == criterion) return &route;
  }
  // Reached for a criterion that the type does not offer, and for any criterion of a type without
  // rows, so callers must test for null before they use the route.
  return nullptr;
}

namespace {

// The common path of a new search and a repeated one. The View By clause is a parameter because
// the two differ there: a new search takes the window's active clause, a repeated one the clause
// it was stored with. The route must be a row of the table or live at least as long as doc, since
// its address is kept.
SearchOutcome RunRoute(const SearchRoute& route, ServerWindowData& doc, const SearchInput& input,
                       const std::string& viewByClause) {
  LoaderTarget target = TargetOf(doc, route.objectType);
  // Replaces the active clause that TargetOf has just filled in. Without this line a repeated
  // search would silently take on a View By restriction chosen since.
  target.activeViewByClause = viewByClause;
  // The loader works on the window's own list through target.list, so the rows are already in
  // place when it returns; the outcome only tells how it went.
  const LoadOutcome outcome = route.loader(target, input);
  // The count and the search of a list the search left as it was stay with the list.
  if (outcome.end == LoadEnd::Listed || outcome.end == LoadEnd::NoRows ||
      outcome.end == LoadEnd::Stopped || outcome.end == LoadEnd::Failed) {
    // Set together with the search below, so that the count and the record describe the same rows.
    // A failed search is recorded as well and can therefore be run again.
    doc.unreadObjects[route.objectType] = outcome.unreadObjects;
    // The braces follow the field order of ListSearch: route, input, clause, unread columns. The
    // input is stored whole, so a repeat needs no question to the person. For example, if columns
    // 3 and 5 were hidden and skipped, the last field holds 3 and 5.
    doc.lastSearches[route.objectType] = {&route, input, viewByClause, target.shown.Skipped()};
  }
  // Only a failure is told apart for the search bar; an outcome such as Stopped or NoRows counts
  // as Done. The unchecked rows are passed on in both cases.
  return {outcome.Failed() ? SearchEnd::Failed : SearchEnd::Done, outcome.uncheckedRows};
}

}  // namespace

// Runs under the View By clause active at this moment, which then becomes part of the stored
// search.
SearchOutcome RunSearchRoute(const SearchRoute& route, ServerWindowData& doc,
                             const SearchInput& input) {
  return RunRoute(route, doc, input, doc.activeViewByClause);
}

std::vector<int> UnreadShownColumns(const ServerWindowData& doc, ObjectType objectType) {
  std::vector<int> columns;
  // The order of the two tests matters: the type is checked before it is used as an index. An
  // empty list ends here too, because it has no cells that could be missing.
  if (!ByType<ListSearch>::Holds(objectType) || doc.resultLists[objectType].RowCount() == 0) {
    return columns;
  }
  // Keeps the columns that were hidden at the search and are visible now. If 3 and 5 went unread
  // and only 5 has been shown since, the result is 5 alone. Columns hidden after the search do not
  // appear, as their cells were read.
  for (int column : doc.lastSearches[objectType].unreadColumns) {
    if (IsColumnVisible(objectType, column) != 0) columns.push_back(column);
  }
  return columns;
}

// Goes through RunRoute, which reads the hidden columns afresh. Columns reported by
// UnreadShownColumns are therefore no longer skipped in the repeated run.
SearchOutcome RunSearchAgain(ServerWindowData& doc, ObjectType objectType) {
  // Guards the index below. The plain SearchEnd converts to a SearchOutcome with 0 unchecked rows.
  if (!ByType<ListSearch>::Holds(objectType)) return SearchEnd::NoSearch;
  // A copy: the search replaces the record it runs from.
  const ListSearch last = doc.lastSearches[objectType];
  // A list that no search has filled yet still has the default record, whose route is null; it
  // must not be dereferenced.
  if (last.route == nullptr) return SearchEnd::NoSearch;
  // The stored clause is passed, not the active one. If the search ran without a restriction and a
  // View By was chosen afterwards, the repeat still runs without one.
  return RunRoute(*last.route, doc, last.input, last.viewByClause);
}

}  // namespace veltrane
