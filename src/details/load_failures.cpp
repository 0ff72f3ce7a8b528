/*
 * Keeps each failed read as a pair of title and messages in order of arrival, and joins them into
 * one text on request.
 */
#include "details/load_failures.h"

#include "common/texts/status_list_text.h"

namespace veltrane {

void LoadFailures::Add(const std::string& what, arapi::ARStatusList status) {
  if (status.empty()) return;
  m_failures.emplace_back(what, std::move(status));
}

std::vector<std::string> LoadFailures::What() const {
  std::vector<std::string> what;
  for (const auto& failure : m_failures) what.push_back(failure.first);
  return what;
}

std::string LoadFailures::StatusText() const {
  std::string text;
  // The stored title goes along with its messages, so each block names its own call.
  for (const auto& [what, status] : m_failures) text += StatusListText(status, what);
  return text;
}

}  // namespace veltrane
