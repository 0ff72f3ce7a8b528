#pragma once
// Where an action stands in the server's action tables (actlink_set, filter_notify, ...).

namespace arapi {

/// The action index of the first Else action: the If actions count from 0, the Else actions
/// from here.
inline constexpr int kFirstElseActionIndex = 1000;

}  // namespace arapi
