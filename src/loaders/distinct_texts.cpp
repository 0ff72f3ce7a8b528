/*
 * Numbers each distinct text by its position in m_texts and finds it again through m_numbers;
 * Clear empties both, so earlier numbers lapse.
 */
#include "loaders/distinct_texts.h"

namespace veltrane {

std::uint32_t DistinctTexts::Number(std::string_view text) {
  const auto found = m_numbers.find(text);
  if (found != m_numbers.end()) return found->second;
  const auto number = static_cast<std::uint32_t>(m_texts.size());
  m_texts.emplace_back(text);
  m_numbers.emplace(m_texts.back(), number);
  return number;
}

void DistinctTexts::Clear() {
  m_texts.clear();
  m_numbers.clear();
}

}  // namespace veltrane
