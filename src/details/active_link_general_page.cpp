/*
 * Holds the fixed tables of the General page and turns raw active link values into what the page
 * shows. The box table drives both the captions and the checked states, while the layout refers to
 * the same ids by group and row. The interval table gives the choices and is searched to find the
 * one a property selects. Nothing here calls the server; FieldNameStatement only builds the text
 * of a query.
 */
#include "details/active_link_general_page.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "details/history_text.h"
#include "loaders/active_link_code_texts.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

using namespace ids;

// Values run from the largest down, and ExecuteOnBoxStates returns its pairs in this order. The
// values 32 and 64 have no box. The trailing true marks the two hidden boxes.
constexpr std::array<ActiveLinkExecuteBox, 25> kBoxes = {{
    {67108864, kAlCollapse, "Collapse"},
    {33554432, kAlExpand, "Expand"},
    {16777216, kAlHoverOnField, "Hover On Field"},
    {8388608, kAlHoverOnData, "Hover On Data"},
    {4194304, kAlHoverOnLabel, "Hover On Label"},
    {2097152, kAlTableRefresh, "Table Refresh"},
    {1048576, kAlEvent, "Event"},
    {524288, kAlInterval, "Interval", true},
    {262144, kAlWindowLoaded, "Window Loaded"},
    {131072, kAlCopyToNew, "Copy To New"},
    {65536, kAlUnDisplay, "Un-Display"},
    {32768, kAlWindowClosed, "Window Closed"},
    {16384, kAlWindowOpen, "Window Open"},
    {8192, kAlGainFocus, "Gain Focus"},
    {4096, kAlAfterSubmit, "After Submit"},
    {2048, kAlAfterModify, "After Modify"},
    {1024, kAlSearch, "Search"},
    {512, kAlSetDefault, "Set Default"},
    {256, kAlLoseFocus, "Lose Focus"},
    {128, kAlMenuChoice, "Menu Choice"},
    {16, kAlDisplay, "Display"},
    {8, kAlModify, "Modify"},
    {4, kAlSubmit, "Submit"},
    {2, kAlReturn, "Return"},
    {1, kAlButtonMenuItem, "Button/Menu Item", true},
}};

// "NONE" must stay first, because IntervalChoiceIndex returns 0 whenever nothing matches.
constexpr std::array<IntervalChoice, 12> kIntervals = {{
    {"NONE", 0},
    {"3", 3},
    {"15", 15},
    {"30", 30},
    {"60", 60},
    {"120", 120},
    {"180", 180},
    {"300", 300},
    {"600", 600},
    {"1800", 1800},
    {"3600", 3600},
    {"7200", 7200},
}};

}  // namespace

std::span<const ActiveLinkExecuteBox> ActiveLinkExecuteBoxes() { return kBoxes; }

// Places 23 ids, leaving out the two hidden boxes. A new visible box needs an entry here as well
// as in kBoxes.
std::vector<std::vector<std::vector<int>>> ActiveLinkExecuteLayout() {
  return {
      {{kAlSubmit, kAlModify, kAlSearch, kAlDisplay, kAlSetDefault, kAlWindowClosed},
       {kAlAfterSubmit, kAlAfterModify, kAlCopyToNew, kAlUnDisplay, kAlWindowOpen, kAlWindowLoaded},
       {kAlEvent}},
      {{kAlGainFocus, kAlLoseFocus, kAlReturn, kAlMenuChoice, kAlTableRefresh},
       {kAlHoverOnField, kAlHoverOnData, kAlHoverOnLabel, kAlCollapse, kAlExpand}},
  };
}

// An unknown id gives an empty caption.
std::string_view ActiveLinkBoxCaption(int id) {
  const auto box = std::find_if(kBoxes.begin(), kBoxes.end(), [id](auto& b) { return b.id == id; });
  return box != kBoxes.end() ? box->caption : std::string_view();
}

std::vector<std::pair<int, bool>> ExecuteOnBoxStates(std::uint32_t executeMask,
                                                     std::uint32_t controlFieldId) {
  const std::vector<std::uint32_t> taken = DecomposeExecuteMask(executeMask);
  std::vector<std::pair<int, bool>> states;
  for (const ActiveLinkExecuteBox& box : kBoxes) {
    bool checked = std::find(taken.begin(), taken.end(), box.value) != taken.end();
    // Mask 5 takes the values 4 and 1; with control field 0 "Submit" stays checked and
    // "Button/Menu Item" is cleared.
    if (box.value == 1 && controlFieldId == 0) checked = false;
    states.emplace_back(box.id, checked);
  }
  return states;
}

std::span<const IntervalChoice> IntervalChoices() { return kIntervals; }

// The first interval property decides and later ones are not looked at. A value of 60 gives index
// 4, while 45 matches no choice and gives 0.
std::size_t IntervalChoiceIndex(const arapi::ARPropList& properties) {
  for (const arapi::ARPropStruct& property : properties.props) {
    if (property.prop != arapi::AR_OPROP_INTERVAL_VALUE) continue;
    for (std::size_t i = 0; i < kIntervals.size(); ++i) {
      if (kIntervals[i].seconds == property.value.intVal) return i;
    }
    return 0;
  }
  return 0;
}

// Doubling the quotes keeps a form name inside its SQL literal: A'B is written as 'A''B'. The id
// is a number and needs no quoting.
std::string FieldNameStatement(const std::string& formName, std::uint32_t fieldId) {
  return fmt::format(
      "SELECT a.fieldName FROM field a, arschema b WHERE a.schemaId = b.schemaId AND b.name = "
      "'{}' AND a.fieldId = {}",
      ReplaceAll(formName, "'", "''"), fieldId);
}

std::string GetActionName(std::uint32_t actionType) {
  return std::string(ActiveLinkActionTypeName(actionType));
}

}  // namespace veltrane
