/*
 * Builds the criteria menu of each object type and turns a chosen command into changes to a search
 * criteria record. The menus are assembled from groups of items once, on first use, and afterwards
 * shared. ApplyCriterionCommand looks the command up in the current type's menu, then tries the
 * list submenus, then the table of special commands, and otherwise takes the caption itself as the
 * criterion. Captions are therefore data as well as labels: they end up in the record, and submenu
 * captions are matched by text. The last two functions walk the menus of all criteria types to
 * collect command ids and the longest criterion.
 */
#include "serverwindow/criteria_menus.h"

#include <algorithm>
#include <array>

#include "resources/ids.h"
#include "serverwindow/object_types.h"

namespace veltrane {
namespace {

// What a command writes besides the criterion.
enum class Sets { CaptionAsDescription, CaptionAsListValue, TypeDescription };

// One special command: the criterion to store and what else to fill in. "Regular", for example,
// stores the criterion "Form Type" and the description "Regular".
struct Command {
  int id;
  const char* criterion;
  Sets sets;
};

// The commands whose criterion is not their caption, or that set more than the criterion.
// Every other command sets the criterion to its caption and nothing else.
constexpr Command kCommands[] = {
    {ids::kCriterionAll, "All", Sets::TypeDescription},
    {ids::kCriterionFormsContainingData, "Forms Containing Data", Sets::TypeDescription},
    {ids::kCriterionEnabled, "Enabled", Sets::TypeDescription},
    {ids::kCriterionDisabled, "Disabled", Sets::TypeDescription},
    {ids::kCriterionEmptyGuides, "Empty Guides", Sets::TypeDescription},
    {ids::kCriterionUnusedMenus, "Unused Menus", Sets::TypeDescription},
    {ids::kCriterionOrphanedMenus, "Orphaned Menus", Sets::TypeDescription},
    {ids::kFormTypeRegular, "Form Type", Sets::CaptionAsDescription},
    {ids::kFormTypeDisplayOnly, "Form Type", Sets::CaptionAsDescription},
    {ids::kFormTypeJoin, "Form Type", Sets::CaptionAsDescription},
    {ids::kFormTypeView, "Form Type", Sets::CaptionAsDescription},
    {ids::kFormTypeVendor, "Form Type", Sets::CaptionAsDescription},
    {ids::kEscalationTypeInterval, "Escalation Type", Sets::CaptionAsDescription},
    {ids::kEscalationTypeTime, "Escalation Type", Sets::CaptionAsDescription},
};

// The submenus whose commands set their caption as the list value, with their criterion.
constexpr std::pair<const char*, const char*> kListSubmenus[] = {
    {"Actions", "Action"},
    {"Menu Types", "Menu Type"},
    {"Field Types", "Field Type"},
    {"Message Types", "Message Type"},
    {"Notification Types", "Notification Type"},
};

// A plain command: its list of submenu entries is empty.
MenuEntry Item(int id, const char* caption) { return {id, caption, {}}; }

// The group of criteria that most menus share, always in the same order. "Image Type" goes right
// after "Name", and "Help Text" just before "Change History", each only when asked for.
MenuItems CommonPart(bool withHelpText, bool withImageType) {
  MenuItems items = {Item(ids::kCriterionName, "Name")};
  if (withImageType) items.push_back(Item(ids::kCriterionImageType, "Image Type"));
  items.push_back(Item(ids::kCriterionModifiedSince, "Modified Since"));
  items.push_back(Item(ids::kCriterionModifiedBy, "Modified By"));
  if (withHelpText) items.push_back(Item(ids::kCriterionHelpText, "Help Text"));
  items.push_back(Item(ids::kCriterionChangeHistory, "Change History"));
  return items;
}

// Joins the groups with one separator between neighbours and none at the ends. The check looks at
// the menu built so far, not at the next group, so an empty group after the first would still
// bring its separator; pass groups with at least one entry.
MenuItems Join(std::initializer_list<MenuItems> groups) {
  MenuItems menu;
  for (const MenuItems& group : groups) {
    if (!menu.empty()) menu.push_back(Separator());
    menu.insert(menu.end(), group.begin(), group.end());
  }
  return menu;
}

// The middle group is spelled out because "Alias" follows "Name" here, which CommonPart does not
// offer. The three groups give 2 + 6 + 1 entries and two separators.
MenuItems FormsMenu() {
  MenuItems names = {Item(ids::kCriterionName, "Name"),
                     Item(ids::kCriterionAlias, "Alias"),
                     Item(ids::kCriterionModifiedSince, "Modified Since"),
                     Item(ids::kCriterionModifiedBy, "Modified By"),
                     Item(ids::kCriterionHelpText, "Help Text"),
                     Item(ids::kCriterionChangeHistory, "Change History")};
  return Join(
      {{Item(ids::kCriterionAll, "All"),
        Item(ids::kCriterionFormsContainingData, "Forms Containing Data")},
       names,
       {Submenu("Form Types",
                {Item(ids::kFormTypeRegular, "Regular"),
                 Item(ids::kFormTypeDisplayOnly, "Display-Only"), Item(ids::kFormTypeJoin, "Join"),
                 Item(ids::kFormTypeView, "View"), Item(ids::kFormTypeVendor, "Vendor")})}});
}

// The submenu's caption must stay "Actions", the text kListSubmenus looks for. Choosing "Wait" in
// it stores the criterion "Action" with the list value "Wait".
MenuItems ActiveLinksMenu() {
  return Join(
      {{Item(ids::kCriterionAll, "All")},
       CommonPart(true, false),
       {Item(ids::kCriterionEnabled, "Enabled"), Item(ids::kCriterionDisabled, "Disabled"),
        Item(ids::kCriterionExecuteOn, "Execute On"), Item(ids::kCriterionFieldId, "Field ID")},
       {Submenu(
           "Actions",
           {Item(ids::kActionCallGuide, "Call Guide"),
            Item(ids::kActionChangeField, "Change Field"),
            Item(ids::kActionCloseWindow, "Close Window"),
            Item(ids::kActionCommitChanges, "Commit Changes"), Item(ids::kActionDde, "DDE"),
            Item(ids::kActionDirectSql, "Direct SQL"), Item(ids::kActionExitGuide, "Exit Guide"),
            Item(ids::kActionGoToGuideLabel, "Go To Guide Label"), Item(ids::kActionGoto, "Goto"),
            Item(ids::kActionMessage, "Message"), Item(ids::kActionOleAutomation, "OLE Automation"),
            Item(ids::kActionOpenWindow, "Open Window"),
            Item(ids::kActionPushFields, "Push Fields"), Item(ids::kActionRunMacro, "Run Macro"),
            Item(ids::kActionRunProcess, "Run Process"), Item(ids::kActionService, "Service"),
            Item(ids::kActionSetFields, "Set Fields"), Item(ids::kActionWait, "Wait")})}});
}

// Shares many action ids with the active links menu, but has its own selection: "Log To File",
// "Notify" and "DSO Action" appear here, while window actions such as "Open Window" do not.
MenuItems FiltersMenu() {
  return Join(
      {{Item(ids::kCriterionAll, "All")},
       CommonPart(true, false),
       {Item(ids::kCriterionEnabled, "Enabled"), Item(ids::kCriterionDisabled, "Disabled"),
        Item(ids::kCriterionExecuteOn, "Execute On")},
       {Submenu(
           "Actions",
           {Item(ids::kActionCallGuide, "Call Guide"), Item(ids::kActionDirectSql, "Direct SQL"),
            Item(ids::kActionExitGuide, "Exit Guide"),
            Item(ids::kActionGoToGuideLabel, "Go To Guide Label"), Item(ids::kActionGoto, "Goto"),
            Item(ids::kActionLogToFile, "Log To File"), Item(ids::kActionMessage, "Message"),
            Item(ids::kActionNotify, "Notify"), Item(ids::kActionPushFields, "Push Fields"),
            Item(ids::kActionRunProcess, "Run Process"), Item(ids::kActionService, "Service"),
            Item(ids::kActionSetFields, "Set Fields"),
            Item(ids::kActionDsoAction, "DSO Action")})}});
}

// The two escalation types are plain items beside "Enabled" and "Disabled", not a submenu, so
// kCommands handles them: "Time Based" stores the criterion "Escalation Type" and the description
// "Time Based".
MenuItems EscalationsMenu() {
  return Join(
      {{Item(ids::kCriterionAll, "All")},
       CommonPart(true, false),
       {Item(ids::kCriterionEnabled, "Enabled"), Item(ids::kCriterionDisabled, "Disabled"),
        Item(ids::kEscalationTypeInterval, "Interval Based"),
        Item(ids::kEscalationTypeTime, "Time Based")},
       {Submenu(
           "Actions",
           {Item(ids::kActionDirectSql, "Direct SQL"), Item(ids::kActionLogToFile, "Log To File"),
            Item(ids::kActionNotify, "Notify"), Item(ids::kActionPushFields, "Push Fields"),
            Item(ids::kActionRunProcess, "Run Process"), Item(ids::kActionService, "Service"),
            Item(ids::kActionSetFields, "Set Fields")})}});
}

// Serves object types 4 and 5, each with its own copy in the array of CriteriaMenu.
MenuItems GuidesMenu() {
  return Join({{Item(ids::kCriterionAll, "All"), Item(ids::kCriterionEmptyGuides, "Empty Guides")},
               CommonPart(true, false)});
}

// Serves object types 6, 7 and 8, which have no criteria of their own beyond "All" and the common
// group.
MenuItems ContainersMenu() {
  return Join({{Item(ids::kCriterionAll, "All")}, CommonPart(true, false)});
}

// "Unused Menus" and "Orphaned Menus" are whole searches that also set a description, while an
// entry of the submenu becomes the list value of "Menu Type".
MenuItems MenusMenu() {
  return Join(
      {{Item(ids::kCriterionAll, "All"), Item(ids::kCriterionUnusedMenus, "Unused Menus"),
        Item(ids::kCriterionOrphanedMenus, "Orphaned Menus")},
       CommonPart(true, false),
       {Submenu("Menu Types",
                {Item(ids::kMenuTypeCharacter, "Character"), Item(ids::kMenuTypeFile, "File"),
                 Item(ids::kMenuTypeSearch, "Search"), Item(ids::kMenuTypeSql, "SQL"),
                 Item(ids::kMenuTypeDataDictionary, "Data Dictionary")})}});
}

MenuItems FieldsMenu() {
  const std::pair<int, const char*> types[] = {
      {ids::kFieldTypeCharacter, "Character"},
      {ids::kFieldTypeCurrency, "Currency"},
      {ids::kFieldTypeDate, "Date"},
      {ids::kFieldTypeDateTime, "Date/Time"},
      {ids::kFieldTypeDiary, "Diary"},
      {ids::kFieldTypeInteger, "Integer"},
      {ids::kFieldTypeReal, "Real"},
      {ids::kFieldTypeDecimal, "Decimal"},
      {ids::kFieldTypeSelection, "Selection"},
      {ids::kFieldTypeTime, "Time"},
      {ids::kFieldTypeTable, "Table"},
      {ids::kFieldTypeColumn, "Column"},
      {ids::kFieldTypePanel, "Panel"},
      {ids::kFieldTypePanelHolder, "Panel Holder"},
      {ids::kFieldTypeAttachmentPool, "Attachment Pool"},
      {ids::kFieldTypeAttachmentField, "Attachment Field"},
      {ids::kFieldTypeView, "View"},
      {ids::kFieldTypeButton, "Button"},
      {ids::kFieldTypeTrim, "Trim"},
      {ids::kFieldTypeFlashboards, "Flashboards"},
      {ids::kFieldTypeDataFieldsOnly, "DATA Fields Only"},
  };
  MenuItems typeItems;
  // The caption is also the list value stored for the command, so rewording one here changes what
  // the record holds.
  for (const auto& [id, caption] : types) typeItems.push_back(Item(id, caption));
  return Join({{Item(ids::kCriterionAll, "All"), Item(ids::kCriterionFieldId, "Field ID")},
               CommonPart(true, false),
               {Submenu("Field Types", typeItems)}});
}

// Does without CommonPart: messages are searched by text, number or type. The first two have no
// row in kCommands, so their captions become the criterion unchanged.
MenuItems MessagesMenu() {
  return Join(
      {{Item(ids::kCriterionAll, "All"), Item(ids::kCriterionMessageText, "Message Text"),
        Item(ids::kCriterionMessageNumber, "Message Number")},
       {Submenu("Message Types",
                {Item(ids::kMessageTypeNote, "Note"), Item(ids::kMessageTypeWarning, "Warning"),
                 Item(ids::kMessageTypeError, "Error"), Item(ids::kMessageTypePrompt, "Prompt"),
                 Item(ids::kMessageTypeAccessible, "Accessible"),
                 Item(ids::kMessageTypeTooltip, "Tooltip")})}});
}

// "Notification Text" is stored as its own criterion; the five entries of the submenu are stored
// as list values of "Notification Type".
MenuItems NotificationsMenu() {
  return Join({{Item(ids::kCriterionAll, "All"),
                Item(ids::kCriterionNotificationText, "Notification Text")},
               {Submenu("Notification Types",
                        {Item(ids::kNotificationTypeAlert, "Alert"),
                         Item(ids::kNotificationTypeEmail, "Email"),
                         Item(ids::kNotificationTypeUserDefault, "User Default"),
                         Item(ids::kNotificationTypeCrossReference, "Cross Reference"),
                         Item(ids::kNotificationTypeOther, "Other")})}});
}

// The one menu with "Image Type" and without "Help Text" in its common group.
MenuItems ImagesMenu() {
  return Join({{Item(ids::kCriterionAll, "All")}, CommonPart(false, true)});
}

// The list criterion of a submenu command; null for a command outside those submenus.
const char* ListCriterionOf(const MenuItems& menu, int id) {
  // Finds the submenu by its caption and then looks for the command inside it. "Form Types" is not
  // in kListSubmenus, so its commands give null here and are handled by kCommands instead.
  for (const MenuEntry& entry : menu) {
    if (!entry.IsSubmenu()) continue;
    for (const auto& [caption, criterion] : kListSubmenus) {
      if (entry.caption != caption) continue;
      const auto ids = CommandsOf(entry.submenu);
      if (std::find(ids.begin(), ids.end(), id) != ids.end()) return criterion;
    }
  }
  return nullptr;
}

// Meant for the commands marked TypeDescription in kCommands. The last return takes whatever no
// test above has caught, so a new command of that kind needs its own test before it.
std::string TypeDescription(int id, ObjectType objectType) {
  const std::string plural(PluralTypeName(objectType));
  if (id == ids::kCriterionAll) return AllDescription(objectType);
  if (id == ids::kCriterionFormsContainingData) return "All regular forms with a record count > 0";
  if (id == ids::kCriterionEnabled)
    return "All enabled " + plural + " based on \"View By\" settings";
  if (id == ids::kCriterionDisabled) {
    return "All disabled " + plural + " based on \"View By\" settings";
  }
  if (id == ids::kCriterionEmptyGuides) return plural + " with no workflow";
  if (id == ids::kCriterionUnusedMenus) return "Menus that are no longer referenced";
  return "Search menus with an invalid source form";  // Orphaned Menus
}

}  // namespace

const MenuItems& CriteriaMenu(ObjectType objectType) {
  // Indexed by the object type's number, so the order must follow the numbers 0 to 13. The array
  // is built on the first call and kept, which lets callers hold the returned reference.
  static const std::array<MenuItems, kCriteriaTypeCount> menus = {
      FormsMenu(),  ActiveLinksMenu(), FiltersMenu(),    EscalationsMenu(),  GuidesMenu(),
      GuidesMenu(), ContainersMenu(),  ContainersMenu(), ContainersMenu(),   MenusMenu(),
      FieldsMenu(), ImagesMenu(),      MessagesMenu(),   NotificationsMenu()};
  static const MenuItems none;
  // Has to come before the indexing: a type without criteria has no place in the array.
  if (!HasCriteria(objectType)) return none;
  return menus[TypeNumber(objectType)];
}

int CriteriaMenuNumber(ObjectType objectType) {
  // In the same order as the menus in CriteriaMenu. Types that share a menu layout share its
  // number as well: 4 and 5 for guides, 6 to 8 for containers.
  constexpr std::array<int, kCriteriaTypeCount> numbers = {
      ids::kCriteriaMenuForms,       ids::kCriteriaMenuActiveLinks,  ids::kCriteriaMenuFilters,
      ids::kCriteriaMenuEscalations, ids::kCriteriaMenuGuides,       ids::kCriteriaMenuGuides,
      ids::kCriteriaMenuContainers,  ids::kCriteriaMenuContainers,   ids::kCriteriaMenuContainers,
      ids::kCriteriaMenuMenus,       ids::kCriteriaMenuFields,       ids::kCriteriaMenuImages,
      ids::kCriteriaMenuMessages,    ids::kCriteriaMenuNotifications};
  if (!HasCriteria(objectType)) return 0;
  return numbers[TypeNumber(objectType)];
}

// Fields that a command does not set keep what they held: a list command leaves the description
// alone, and a plain one such as "Name" changes only the criterion.
bool ApplyCriterionCommand(int commandId, ObjectType objectType, SearchCriteria& record) {
  const MenuItems& menu = CriteriaMenu(objectType);
  const std::string caption = CaptionOf(menu, commandId);
  // An empty caption means that this type's menu does not offer the command. Leaving here, before
  // any assignment, keeps the record unchanged.
  if (caption.empty()) return false;
  // List commands come first because their caption is a value, not a criterion. Without this step
  // "Message" from the "Actions" submenu would fall through and be stored as the criterion itself.
  if (const char* listCriterion = ListCriterionOf(menu, commandId)) {
    record.criterion = listCriterion;
    record.listValue = caption;
    return true;
  }
  for (const Command& command : kCommands) {
    if (command.id != commandId) continue;
    record.criterion = command.criterion;
    if (command.sets == Sets::CaptionAsDescription) record.description = caption;
    if (command.sets == Sets::TypeDescription) {
      record.description = TypeDescription(commandId, objectType);
    }
    return true;
  }
  // No special row matched, so the caption is the criterion: "Modified By" is stored as "Modified
  // By".
  record.criterion = caption;
  return true;
}

std::vector<int> AllCriterionCommands() {
  std::vector<int> all;
  for (ObjectType type : kCriteriaTypes) {
    for (int id : CommandsOf(CriteriaMenu(type))) {
      // Types share commands, "All" being in each menu, so an id is added only at its first
      // appearance. The result follows the order of the types and, within them, of the menus.
      if (std::find(all.begin(), all.end(), id) == all.end()) all.push_back(id);
    }
  }
  return all;
}

std::string LongestCriterionName() {
  std::string longest;
  for (ObjectType type : kCriteriaTypes) {
    for (int id : CommandsOf(CriteriaMenu(type))) {
      SearchCriteria record;
      // Runs the command on a fresh record, because the caption can differ from the criterion: "Go
      // To Guide Label" counts as "Action". Length is compared in bytes, and on a tie the earlier
      // name stays.
      if (ApplyCriterionCommand(id, type, record) && record.criterion.size() > longest.size()) {
        longest = record.criterion;
      }
    }
  }
  return longest;
}

}  // namespace veltrane
