#pragma once
// The texts of an active link's coded settings that the active link list shows: the types of its
// actions and its execute-on conditions.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arvocab/ar_actions.h"

namespace veltrane {

/// The name of an active link action type code ("Run Macro" for 1 ... "Service" for 18); an
/// empty text for any other code.
std::string_view ActiveLinkActionTypeName(std::uint32_t actionType);

/// The names of the actions' types in list order, joined by ", "; actions of an unknown type
/// add nothing (not even a separator). An empty list gives an empty text.
std::string ActiveLinkActionTypesText(std::span<const std::uint32_t> actionTypes);

/// The same text into text, whose room is reused.
void ActiveLinkActionTypesTextInto(std::span<const std::uint32_t> actionTypes, std::string& text);

/// The same for an active link's action list (only the actions' type codes are read).
std::string ActiveLinkActionTypesText(const arapi::ARActiveLinkActionList& actions);

/// One execute-on condition of an active link: its value in the execute mask and its name.
struct ExecuteOnEntry {
  std::uint32_t value;
  std::string_view name;
};

/// The 25 execute-on conditions in table order ("Button" 1 first, "Collapse" 67108864 last);
/// the values 32 and 64 have none.
std::span<const ExecuteOnEntry> ActiveLinkExecuteOnTable();

/// The execute-on values a mask is made of, by the server's decomposition: from the largest
/// value down, each value not above what remains is taken and subtracted. Returned in ascending
/// order. A mask that holds 32, 64 or values above 67108864 also yields smaller values.
std::vector<std::uint32_t> DecomposeExecuteMask(std::uint32_t executeMask);

/// The names of the execute-on conditions of the mask, joined by ", " in table order; "None"
/// when the mask is below 2 and there is no control field (controlFieldId below 1), or when no
/// condition results. Never empty.
std::string ActiveLinkExecuteOnText(std::uint32_t executeMask, std::int32_t controlFieldId);

}  // namespace veltrane
