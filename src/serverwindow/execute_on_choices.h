#pragma once
// What the two Execute On search dialogs ask and hand back: the execute-on conditions of active
// links (ExecuteMask) and the operations of filters (Opset), as boxes, their bits and the values
// a set of checked boxes gives.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace veltrane {

/// Which flag a checked box of the active link dialog also raises.
enum class ExecuteFlag { None, ControlField, FocusField };

/// One check box of a dialog: its control id, caption and bit.
struct ExecuteBox {
  int id;
  std::string_view caption;
  std::uint32_t bit;
  ExecuteFlag flag = ExecuteFlag::None;
};

/// What the active link dialog hands over: the sum of the checked bits, 10 in controlFieldFlag
/// when "Button/Menu Item" is checked, 10 in focusFieldFlag when a field-bound event is.
struct ExecuteMaskChoice {
  std::int32_t executeMask = 0;
  std::int32_t controlFieldFlag = 0;
  std::int32_t focusFieldFlag = 0;
  bool operator==(const ExecuteMaskChoice&) const = default;
};

/// The 25 boxes of the active link dialog, "Button/Menu Item" first, "Collapse" last.
std::span<const ExecuteBox> ExecuteMaskBoxes();

/// The boxes of the active link dialog as it shows them: three groups of rows of box ids.
std::vector<std::vector<std::vector<int>>> ExecuteMaskLayout();

/// The values the checked boxes (by id) give; each box counts once, unknown ids none.
ExecuteMaskChoice ComputeExecuteMask(std::span<const int> checkedIds);

/// The hint under the active link dialog's boxes.
inline constexpr std::string_view kExecuteMaskHint =
    "Leave all checks blank to find Active Links that have no Execute On settings.";

/// The six boxes of the filter dialog in the order they are added: "Submit" first.
std::span<const ExecuteBox> OpsetBoxes();

/// The filter dialog's boxes in the order it shows them.
std::vector<int> OpsetLayout();

/// The operation mask the checked boxes (by id) give; each box counts once, unknown ids none.
std::int32_t ComputeOperationMask(std::span<const int> checkedIds);

/// The hint under the filter dialog's boxes (the two blanks are the dialog's own).
inline constexpr std::string_view kOpsetHint =
    "Leave all checks blank to find Filters that are part of a  Filter Guide.";

}  // namespace veltrane
