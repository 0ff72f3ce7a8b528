/*
 * Turns the numeric codes of an active link into display text with two constant tables. Action
 * types are looked up by index and joined in ActiveLinkActionTypesTextInto. Execute masks are
 * first split into table values by DecomposeExecuteMask, then named in table order by
 * ActiveLinkExecuteOnText. No state is kept between calls.
 */
#include "loaders/active_link_code_texts.h"

#include <array>

namespace veltrane {
namespace {

// The position is the action type code, so a new name belongs at the index of its code; the empty
// entry 0 makes type 0 count as unknown.
constexpr std::array<std::string_view, 19> kActionTypeNames = {
    "",
    "Run Macro",
    "Set Fields",
    "Run Process",
    "Message",
    "Change Field",
    "DDE",
    "Push Fields",
    "Direct SQL",
    "OLE Automation",
    "Open Window",
    "Commit Changes",
    "Close Window",
    "Call Guide",
    "Exit Guide",
    "Go To Guide Label",
    "Wait",
    "Goto",
    "Service",
};

// Must stay in ascending order of value: DecomposeExecuteMask walks it backwards to take the
// largest value first.
constexpr std::array<ExecuteOnEntry, 25> kExecuteOn = {{
    {1, "Button"},
    {2, "Return/Table Dbl-Clk"},
    {4, "Submit"},
    {8, "Modify"},
    {16, "Display"},
    {128, "Menu/Row Choice"},
    {256, "Lose Focus"},
    {512, "Set Default"},
    {1024, "Search"},
    {2048, "After Modify"},
    {4096, "After Submit"},
    {8192, "Gain Focus"},
    {16384, "Window Open"},
    {32768, "Window Close"},
    {65536, "Un-Display"},
    {131072, "Copy To New"},
    {262144, "Window Loaded"},
    {524288, "Interval"},
    {1048576, "Event"},
    {2097152, "Table Refresh"},
    {4194304, "Hover On Label"},
    {8388608, "Hover On Data"},
    {16777216, "Hover On Field"},
    {33554432, "Expand"},
    {67108864, "Collapse"},
}};

void AppendJoined(std::string& text, std::string_view name) {
  if (!text.empty()) text += ", ";
  text += name;
}

}  // namespace

std::string_view ActiveLinkActionTypeName(std::uint32_t actionType) {
  return actionType < kActionTypeNames.size() ? kActionTypeNames[actionType] : std::string_view();
}

std::string ActiveLinkActionTypesText(std::span<const std::uint32_t> actionTypes) {
  std::string text;
  ActiveLinkActionTypesTextInto(actionTypes, text);
  return text;
}

void ActiveLinkActionTypesTextInto(std::span<const std::uint32_t> actionTypes, std::string& text) {
  text.clear();
  for (std::uint32_t type : actionTypes) {
    const std::string_view name = ActiveLinkActionTypeName(type);
    if (!name.empty()) AppendJoined(text, name);
  }
}

std::string ActiveLinkActionTypesText(const arapi::ARActiveLinkActionList& actions) {
  std::vector<std::uint32_t> types;
  for (const arapi::ARActiveLinkActionStruct& action : actions.actionList) {
    types.push_back(action.action);
  }
  return ActiveLinkActionTypesText(types);
}

std::span<const ExecuteOnEntry> ActiveLinkExecuteOnTable() { return kExecuteOn; }

std::vector<std::uint32_t> DecomposeExecuteMask(std::uint32_t executeMask) {
  std::vector<std::uint32_t> taken;
  std::uint32_t remaining = executeMask;
  // Mask 20 takes 16, then 4, and returns 4, 16. Mask 96 has no entry for its bits 64 and 32, so
  // it takes 16, 8, 4, 2 and 1 and leaves 65 over; a plain bit test would find nothing.
  for (auto entry = kExecuteOn.rbegin(); entry != kExecuteOn.rend(); ++entry) {
    if (entry->value <= remaining) {
      remaining -= entry->value;
      // Values are taken from large to small, so inserting at the front yields ascending order.
      taken.insert(taken.begin(), entry->value);
    }
  }
  return taken;
}

std::string ActiveLinkExecuteOnText(std::uint32_t executeMask, std::int32_t controlFieldId) {
  // Value 1 counts as "Button" only with a control field: mask 1 gives "None" for field id 0 and
  // "Button" for field id 5.
  if (executeMask < 2 && controlFieldId < 1) return "None";
  const std::vector<std::uint32_t> taken = DecomposeExecuteMask(executeMask);
  std::string text;
  for (const ExecuteOnEntry& entry : kExecuteOn) {
    for (std::uint32_t value : taken) {
      if (value == entry.value) AppendJoined(text, entry.name);
    }
  }
  return text.empty() ? "None" : text;
}

}  // namespace veltrane
