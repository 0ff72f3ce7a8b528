/*
 * Turns the check boxes of two search dialogs into the numbers a search works with. Two constant
 * tables hold each box's id, caption and bit; the layout functions arrange the same ids for
 * display and carry no bits. The compute functions walk their table and ask for each box whether
 * its id was checked, so the result doesn't depend on the order of the checked ids. Nothing is
 * kept between calls.
 */
#include "serverwindow/execute_on_choices.h"

#include <algorithm>
#include <array>

#include "resources/ids.h"

namespace veltrane {
namespace {

using enum ExecuteFlag;

// The order is that of adding the boxes, not of the bits: "Un-Display" (0x10000) stands before
// "Window Closed" (0x8000). Each box must keep a single bit of its own, because ComputeExecuteMask
// adds the bits up. Entries without a fourth value get ExecuteFlag::None.
constexpr std::array<ExecuteBox, 25> kExecuteBoxes = {{
    {ids::kExecButtonMenuItem, "Button/Menu Item", 0x1, ControlField},
    {ids::kExecReturn, "Return", 0x2},
    {ids::kExecSubmit, "Submit", 0x4},
    {ids::kExecModify, "Modify", 0x8},
    {ids::kExecDisplay, "Display", 0x10},
    {ids::kExecMenuChoice, "Menu Choice", 0x80},
    {ids::kExecLoseFocus, "Lose Focus", 0x100, FocusField},
    {ids::kExecSetDefault, "Set Default", 0x200},
    {ids::kExecSearch, "Search", 0x400},
    {ids::kExecAfterModify, "After Modify", 0x800},
    {ids::kExecAfterSubmit, "After Submit", 0x1000},
    {ids::kExecGainFocus, "Gain Focus", 0x2000, FocusField},
    {ids::kExecWindowOpen, "Window Open", 0x4000},
    {ids::kExecUnDisplay, "Un-Display", 0x10000},
    {ids::kExecWindowClosed, "Window Closed", 0x8000},
    {ids::kExecCopyToNew, "Copy To New", 0x20000},
    {ids::kExecWindowLoaded, "Window Loaded", 0x40000},
    {ids::kExecInterval, "Interval", 0x80000},
    {ids::kExecEvent, "Event", 0x100000},
    {ids::kExecTableRefresh, "Table Refresh", 0x200000, FocusField},
    {ids::kExecHoverOnLabel, "Hover On label", 0x400000, FocusField},
    {ids::kExecHoverOnData, "Hover On Data", 0x800000, FocusField},
    {ids::kExecHoverOnField, "Hover On Field", 0x1000000, FocusField},
    {ids::kExecExpand, "Expand", 0x2000000, FocusField},
    {ids::kExecCollapse, "Collapse", 0x4000000, FocusField},
}};

// These bits are a separate numbering from kExecuteBoxes: "Modify" is 2 here and 8 there, so a
// mask of one dialog can't be read with the other's table.
constexpr std::array<ExecuteBox, 6> kOpsetBoxes = {{
    {ids::kOpSubmit, "Submit", 4},
    {ids::kOpModify, "Modify", 2},
    {ids::kOpMerge, "Merge", 16},
    {ids::kOpGetEntry, "Get Entry", 1},
    {ids::kOpDelete, "Delete", 8},
    {ids::kOpService, "Service", 64},
}};

bool Checked(std::span<const int> checkedIds, int id) {
  return std::find(checkedIds.begin(), checkedIds.end(), id) != checkedIds.end();
}

}  // namespace

std::span<const ExecuteBox> ExecuteMaskBoxes() { return kExecuteBoxes; }

// Nested as groups, then rows, then box ids. Each of the 25 ids in kExecuteBoxes appears exactly
// once; a box added to the table must be placed here too, or the layout leaves it out.
std::vector<std::vector<std::vector<int>>> ExecuteMaskLayout() {
  using namespace ids;
  return {
      {{kExecSubmit, kExecModify, kExecSearch, kExecDisplay, kExecSetDefault, kExecWindowClosed},
       {kExecAfterSubmit, kExecAfterModify, kExecCopyToNew, kExecUnDisplay, kExecWindowOpen,
        kExecWindowLoaded}},
      {{kExecGainFocus, kExecLoseFocus, kExecReturn, kExecMenuChoice, kExecTableRefresh},
       {kExecHoverOnField, kExecHoverOnData, kExecHoverOnLabel, kExecCollapse, kExecExpand}},
      {{kExecButtonMenuItem, kExecInterval, kExecEvent}},
  };
}

ExecuteMaskChoice ComputeExecuteMask(std::span<const int> checkedIds) {
  ExecuteMaskChoice choice;
  // Looping over the table instead of checkedIds makes a repeated id count once and an unknown id
  // not at all. Checking "Submit" and "Gain Focus" gives 0x4 + 0x2000 = 0x2004 with focusFieldFlag
  // 10; no checked box leaves all three values 0.
  for (const ExecuteBox& box : kExecuteBoxes) {
    if (!Checked(checkedIds, box.id)) continue;
    choice.executeMask += static_cast<std::int32_t>(box.bit);
    // The flags are assigned, not summed, so several focus boxes together still give 10.
    if (box.flag == ControlField) choice.controlFieldFlag = 10;
    if (box.flag == FocusField) choice.focusFieldFlag = 10;
  }
  return choice;
}

std::span<const ExecuteBox> OpsetBoxes() { return kOpsetBoxes; }

std::vector<int> OpsetLayout() {
  using namespace ids;
  return {kOpSubmit, kOpModify, kOpDelete, kOpGetEntry, kOpMerge, kOpService};
}

// Works like ComputeExecuteMask but without flags: "Submit", "Modify" and "Delete" give 4 + 2 + 8
// = 14, and an empty selection gives 0.
std::int32_t ComputeOperationMask(std::span<const int> checkedIds) {
  std::int32_t mask = 0;
  for (const ExecuteBox& box : kOpsetBoxes) {
    if (Checked(checkedIds, box.id)) mask += static_cast<std::int32_t>(box.bit);
  }
  return mask;
}

}  // namespace veltrane
