/*
 * Tests the menu of search criteria that each object type offers and what choosing one of its
 * commands writes into a SearchCriteria record. Menus are compared as data: their entries are
 * flattened to captions, or their commands are only counted. Commands are then applied to fresh
 * records, first where the type accepts them and then where it refuses them. A command's effect
 * depends on the pair of command and type, so both are passed to each call.
 */
#include "serverwindow/criteria_menus.h"

#include <gtest/gtest.h>

#include "resources/ids.h"
#include "serverwindow/object_types.h"

namespace veltrane {
namespace {

// Flattens a menu to one string for each entry, so that a whole menu compares in one expectation
// and a failure prints both lists. A separator becomes "|" and a submenu gets a colon, as in "Form
// Types:". The entries inside a submenu are not listed.
std::vector<std::string> Captions(const MenuItems& menu) {
  std::vector<std::string> captions;
  for (const MenuEntry& entry : menu) {
    // The separator is tested first, so its caption never reaches the result.
    captions.push_back(entry.IsSeparator() ? "|"
                       : entry.IsSubmenu() ? entry.caption + ":"
                                           : entry.caption);
  }
  return captions;
}

// The total is fixed on purpose: adding or removing a criterion command has to change this number
// too.
TEST(CriteriaMenus, EightyFourCommands) { EXPECT_EQ(AllCriterionCommands().size(), 84u); }

TEST(CriteriaMenus, TheLongestCriterionNameSizesTheCriterionBox) {
  EXPECT_EQ(LongestCriterionName(), "Forms Containing Data");
}

TEST(CriteriaMenus, MenusPerType) {
  using C = std::vector<std::string>;
  EXPECT_EQ(Captions(CriteriaMenu(ObjectType::Forms)),
            (C{"All", "Forms Containing Data", "|", "Name", "Alias", "Modified Since",
               "Modified By", "Help Text", "Change History", "|", "Form Types:"}));
  EXPECT_EQ(
      Captions(CriteriaMenu(ObjectType::Images)),
      (C{"All", "|", "Name", "Image Type", "Modified Since", "Modified By", "Change History"}));
  EXPECT_EQ(Captions(CriteriaMenu(ObjectType::Messages)),
            (C{"All", "Message Text", "Message Number", "|", "Message Types:"}));
  // For these larger menus only the number of commands is checked, not their captions or order.
  EXPECT_EQ(CommandsOf(CriteriaMenu(ObjectType::ActiveLinks)).size(), 28u);
  EXPECT_EQ(CommandsOf(CriteriaMenu(ObjectType::Filters)).size(), 22u);
  EXPECT_EQ(CommandsOf(CriteriaMenu(ObjectType::Fields)).size(), 28u);
  // A type without criteria has an empty menu and, further down, menu number 0.
  EXPECT_TRUE(CriteriaMenu(ObjectType::SqlResults).empty());
  EXPECT_EQ(CriteriaMenu(ObjectType::ActiveLinkGuides).size(),
            CriteriaMenu(ObjectType::FilterGuides).size());
  EXPECT_EQ(CriteriaMenuNumber(ObjectType::WebServices), 50121);
  EXPECT_EQ(CriteriaMenuNumber(ObjectType::SqlResults), 0);
}

// The record starts with "before" in both optional fields, so a null in a case means that the
// command leaves the field alone, not that it empties it. The criterion is expected to be set by
// each command here.
TEST(CriteriaMenus, CommandsSetTheRecord) {
  struct Case {
    int command;
    ObjectType type;
    const char* criterion;
    const char* description;  // null: unchanged
    const char* listValue;    // null: unchanged
  };
  // The same command can give different texts: kCriterionAll describes images as "Display all
  // Images" but fields by their "View By" settings. The chosen value also lands in different
  // fields: a form type or escalation type goes into the description, while an action, menu type,
  // field type, message type or notification type goes into listValue.
  const Case cases[] = {
      {ids::kCriterionAll, ObjectType::Images, "All", "Display all Images", nullptr},
      {ids::kCriterionAll, ObjectType::Fields, "All", "All Fields based on \"View By\" settings",
       nullptr},
      {ids::kCriterionName, ObjectType::Menus, "Name", nullptr, nullptr},
      {ids::kCriterionFormsContainingData, ObjectType::Forms, "Forms Containing Data",
       "All regular forms with a record count > 0", nullptr},
      {ids::kFormTypeDisplayOnly, ObjectType::Forms, "Form Type", "Display-Only", nullptr},
      {ids::kCriterionEnabled, ObjectType::Escalations, "Enabled",
       "All enabled Escalations based on \"View By\" settings", nullptr},
      {ids::kCriterionDisabled, ObjectType::ActiveLinks, "Disabled",
       "All disabled Active Links based on \"View By\" settings", nullptr},
      {ids::kActionSetFields, ObjectType::Filters, "Action", nullptr, "Set Fields"},
      {ids::kActionService, ObjectType::Escalations, "Action", nullptr, "Service"},
      {ids::kEscalationTypeTime, ObjectType::Escalations, "Escalation Type", "Time Based", nullptr},
      {ids::kCriterionEmptyGuides, ObjectType::FilterGuides, "Empty Guides",
       "Filter Guides with no workflow", nullptr},
      {ids::kCriterionUnusedMenus, ObjectType::Menus, "Unused Menus",
       "Menus that are no longer referenced", nullptr},
      {ids::kCriterionOrphanedMenus, ObjectType::Menus, "Orphaned Menus",
       "Search menus with an invalid source form", nullptr},
      {ids::kMenuTypeSql, ObjectType::Menus, "Menu Type", nullptr, "SQL"},
      {ids::kFieldTypeDataFieldsOnly, ObjectType::Fields, "Field Type", nullptr,
       "DATA Fields Only"},
      {ids::kCriterionFieldId, ObjectType::Fields, "Field ID", nullptr, nullptr},
      {ids::kMessageTypeTooltip, ObjectType::Messages, "Message Type", nullptr, "Tooltip"},
      {ids::kCriterionNotificationText, ObjectType::Notifications, "Notification Text", nullptr,
       nullptr},
      {ids::kNotificationTypeCrossReference, ObjectType::Notifications, "Notification Type",
       nullptr, "Cross Reference"},
      {ids::kCriterionImageType, ObjectType::Images, "Image Type", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // A new record for each case keeps a value written by one command from satisfying the next
    // case.
    SearchCriteria record;
    record.description = "before";
    record.listValue = "before";
    // A refused command ends the test here, since the fields compared below would then say nothing
    // about it.
    ASSERT_TRUE(ApplyCriterionCommand(c.command, c.type, record)) << c.command;
    EXPECT_EQ(record.criterion, c.criterion) << c.command;
    EXPECT_EQ(record.description, c.description ? c.description : "before") << c.command;
    EXPECT_EQ(record.listValue, c.listValue ? c.listValue : "before") << c.command;
  }
}

// Whether a command is accepted depends on the type, not on the command alone: kCriterionName
// works for menus above but is refused for messages, whose menu has no "Name" entry. A refusal
// returns false and keeps the criterion chosen before.
TEST(CriteriaMenus, CommandsOfOtherTypesChangeNothing) {
  const std::pair<int, ObjectType> cases[] = {
      {ids::kActionChangeField, ObjectType::Filters},  // active links only
      {ids::kActionDsoAction, ObjectType::Escalations},
      {ids::kCriterionHelpText, ObjectType::Images},
      {ids::kCriterionAlias, ObjectType::Fields},
      {ids::kCriterionAll, ObjectType::SqlResults},
      {ids::kCriterionName, ObjectType::Messages},
  };
  for (const auto& [command, type] : cases) {
    SearchCriteria record;
    record.criterion = "Name";
    EXPECT_FALSE(ApplyCriterionCommand(command, type, record)) << command;
    EXPECT_EQ(record.criterion, "Name");
  }
}

}  // namespace
}  // namespace veltrane
