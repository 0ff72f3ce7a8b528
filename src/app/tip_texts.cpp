/*
 * Holds the tips in a fixed table and maps tip numbers, which count from 1, onto it. TipText and
 * TipCaption both pass their number through WrapTipNumber, so a number outside the range still
 * gives a tip, and the caption and the text agree on which one it is.
 */
#include "app/tip_texts.h"

#include <fmt/format.h>

namespace veltrane {

// The table is built at compile time and lives as long as the program, so the reference and the
// views in it stay valid.
const std::array<std::string_view, kTipCount>& TipTexts() {
  // The order here is the numbering: the first entry is tip 1, and inserting one in the middle
  // shifts the numbers after it, including what a stored tip number points to. The list and
  // kTipCount must change together: more texts than kTipCount do not compile, while fewer compile
  // and leave empty tips at the end. Each text is a title line, CR LF, then the body in one
  // paragraph.
  static constexpr std::array<std::string_view, kTipCount> kTips = {
      "Faster Searches:\r\nWhen in an Veltrane Search window, choose the Column Preferences "
      "button from the Tool Bar. Removing the check from the available columns will decrease "
      "search time.",
      "Form Cross Reference:\r\nDouble Click on a Form, and then highlight Cross Reference to get "
      "some very valuable information. Ever wonder what other Filters push to the Form? Ever "
      "wonder if the Form is part of a Join?",
      "Guides:\r\nDouble Click on a Guide, and then highlight Cross Reference to get a list of "
      "workflow that calls the Guide.",
      "Unused Else Actions:\r\nIn the Active Links, Filters or Escalations section, perform your "
      "search. Then scroll to the Else Action column. Sort by Else Actions until all Else Actions "
      "are grouped at the top. Now scroll to the Run If column. This will help you locate Else "
      "Actions with NO Run If.",
      "Permissions:\r\nIn any section that includes Permission details, perform your search. "
      "Then scroll to the Permissions column to quickly confirm the appropriate permissions are "
      "in place.",
      "A Guides Workflow:\r\nIn the Active Links Section, select Execute On form the Find "
      "selection. When presented with the Execute On dialog simply click Search. All active "
      "Links that have no trigger will be returned. NOTE: The same applies for Filters.",
      "Fields as Triggers:\r\nYou can search for Active Links that are triggered by any field "
      "(character, date, integer, button etc...). Go to the Active Links section and enter the "
      "field ID into the Field ID field and click the search button. All active Links that are "
      "triggered by that field will be returned, even if the trigger is Gain Focus, Return "
      "etc...",
      "Empty Guides:\r\nTo find Guides that have no workflow associated with them, go to the "
      "Active Link Guides section or the Filter Guides section. From the Find selection list "
      "choose Empty Guides.",
      "Unused Menus:\r\nWhen you need to clean your AR System server of  unused items you can "
      "simply delete the associated form and all related workflow will be removed. However, "
      "menus are not deleted at this time and can become unused if all fields and active links "
      "that referred to them are gone. In Veltrane go to the Menus section. From the Find "
      "selection list choose Unused.",
      "Orphaned Menus:\r\nWhen you delete or rename a form that provides data for a Search Menu "
      "the menu becomes orphaned. In Veltrane go to the Menus section. From the Find selection "
      "list choose Orphaned.",
      "Fields Related to Menu:\r\nTo locate fields that reference a particular menu, go to the "
      "Menus section and perform your menu search. Then Right Click on the menu you wish to check "
      "and select Related Fields. This will list all fields that reference the menu even if it is "
      "only attached in an active link Change Field action.",
      "Rogue Messages:\r\nSometimes while testing my AR System apps I will use test messages to "
      "confirm an If Action or an Else Action is firing. To prevent these messages from being "
      "forgotten only to be found later by a client, I use Veltrane to locate them.",
      "Field References:\r\nWhen searching for references to a field, limit the number of items "
      "to search. For example, if you know the field will never be in a Run If line then you can "
      "prevent Veltrane from searching Run If items. NOTE: Set Fields and Push Fields actions "
      "take the longest to search.",
      "Text Export:\r\nWhen exporting items to Text (CSV) you can prevent a column from being "
      "included by hiding it. Pull the column divider all the way to the left to hide it.",
      "Timed Searches:\r\nRight clicking on a regular form and selecting Browse Data will allow "
      "you to search for records, and the searches are timed. Several options are available by "
      "right clicking on the results list as well.",
  };
  return kTips;
}

// Numbers beyond one end go to the other end, not round by the distance: kTipCount + 5 gives 1,
// not 5, and -3 gives kTipCount. For steps of one in either direction this is the same as going
// round in a circle. The result is from 1 to kTipCount, which TipText relies on for its index.
int WrapTipNumber(int number) {
  if (number > kTipCount) return 1;
  if (number < 1) return kTipCount;
  return number;
}

// Wrapping comes before the subtraction, so the index stays inside the table: 1 reads entry 0, and
// 0 reads the last entry.
std::string_view TipText(int number) { return TipTexts()[WrapTipNumber(number) - 1]; }

std::string TipCaption(int number) {
  // The number is wrapped here too, so that the caption names the tip TipText returns for the same
  // argument: for 0 both figures are kTipCount.
  return fmt::format("Veltrane Tips and Tricks     Tip: {} of {}", WrapTipNumber(number),
                     kTipCount);
}

}  // namespace veltrane
