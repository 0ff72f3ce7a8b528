#pragma once
// The action a message or notification window shows: picked from the workflow object's If or
// Else actions by the index the server stores.

#include <cstddef>

#include "arvocab/ar_action_index.h"

namespace veltrane {

/// The first index of the Else actions: below it an index counts the If actions from 0.
inline constexpr int kFirstElseActionIndex = arapi::kFirstElseActionIndex;

/// The action of the index (Else actions from 1000 on), or null when the index points past the
/// end of its list or below 0.
template <typename Action, typename ActionList>
const Action* ActionAt(const ActionList& ifActions, const ActionList& elseActions, int index) {
  const ActionList& list = index >= kFirstElseActionIndex ? elseActions : ifActions;
  const int position = index >= kFirstElseActionIndex ? index - kFirstElseActionIndex : index;
  if (position < 0 || static_cast<std::size_t>(position) >= list.actionList.size()) return nullptr;
  return &list.actionList[static_cast<std::size_t>(position)];
}

}  // namespace veltrane
