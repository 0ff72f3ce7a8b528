#pragma once
// Helpers for the operations' optional outputs: a null pointer means "not wanted".

#include <cstddef>
#include <utility>

namespace arapi {

/// Empties every output given (a failed call leaves them so).
template <typename... T>
void ClearOutputs(T*... outputs) {
  ((outputs != nullptr ? void(*outputs = T{}) : void()), ...);
}

/// Sets an output when it is wanted.
template <typename T, typename V>
void SetOutput(T* output, V&& value) {
  if (output != nullptr) *output = std::forward<V>(value);
}

/// Appends to one of a get-several operation's lists when it is wanted.
template <typename List, typename Vector, typename V>
void AppendOutput(List* list, Vector List::*member, V&& value) {
  if (list != nullptr) (list->*member).push_back(std::forward<V>(value));
}

/// Puts a value at its place in one of a get-several operation's lists when it is wanted: the
/// list grows to hold the place (with empty members before it), and a value already there is
/// replaced.
template <typename List, typename Vector, typename V>
void PutOutput(List* list, Vector List::*member, std::size_t at, V&& value) {
  if (list == nullptr) return;
  auto& values = list->*member;
  if (values.size() <= at) values.resize(at + 1);
  values[at] = std::forward<V>(value);
}

}  // namespace arapi
