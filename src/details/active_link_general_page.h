#pragma once
// What the active link window's General page shows, as data: its execute-on check boxes and
// their layout, the states a mask gives them, the interval choices, the field-name statement
// and the names of action types.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arvocab/ar_types.h"

namespace veltrane {

/// One execute-on check box of the General page: its value in the mask, id and caption.
struct ActiveLinkExecuteBox {
  std::uint32_t value;
  int id;
  std::string_view caption;
  bool hidden = false;  ///< "Button/Menu Item" and "Interval" are kept but not shown
};

/// What the General page shows of one active link.
struct ActiveLinkGeneral {
  bool enabled = false;
  std::string order;                        ///< "%d"
  std::vector<std::string> forms;           ///< in the server's order
  std::vector<std::pair<int, bool>> boxes;  ///< ExecuteOnBoxStates
  std::string focusField;                   ///< the focus field's name, or empty
  std::string controlField;                 ///< the control field's name, or empty
  std::size_t interval = 0;                 ///< index into IntervalChoices
  std::string runIf;                        ///< the Run If qualification as text
};

/// The 25 boxes in the order the mask is tested, largest value first.
std::span<const ActiveLinkExecuteBox> ActiveLinkExecuteBoxes();

/// The shown boxes by group and row: the form events (three rows) and the field events (two).
std::vector<std::vector<std::vector<int>>> ActiveLinkExecuteLayout();

/// The caption of a box of the General page.
std::string_view ActiveLinkBoxCaption(int id);

/// Which boxes an execute mask checks, by the server's decomposition (from the largest value
/// down, each value not above what remains is taken and subtracted); "Button/Menu Item" is
/// checked only when there is a control field. Returned in box order with every box.
std::vector<std::pair<int, bool>> ExecuteOnBoxStates(std::uint32_t executeMask,
                                                     std::uint32_t controlFieldId);

/// One choice of the "Interval:" combo: its text and its seconds.
struct IntervalChoice {
  std::string_view text;
  std::int32_t seconds;
};

/// "NONE" 0, then "3" ... "7200".
std::span<const IntervalChoice> IntervalChoices();

/// The choice an active link's properties select: the one whose seconds equal the integer value
/// of property 60021; "NONE" (0) when the property is missing or names no choice.
std::size_t IntervalChoiceIndex(const arapi::ARPropList& properties);

/// The statement that reads the name of a field of the form (the form's quotes doubled).
std::string FieldNameStatement(const std::string& formName, std::uint32_t fieldId);

/// The name of an active link action type ("Run Macro" ... "Service"); empty for other codes.
std::string GetActionName(std::uint32_t actionType);

}  // namespace veltrane
