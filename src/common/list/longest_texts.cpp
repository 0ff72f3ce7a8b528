/*
 * Keeps the longest texts offered in a bounded heap, weighing each new text against the shortest
 * one kept.
 */
#include "common/list/longest_texts.h"

#include <algorithm>

namespace veltrane {
namespace {

bool Longer(std::string_view a, std::string_view b) { return a.size() > b.size(); }

}  // namespace

void LongestTexts::Offer(std::string_view text) {
  if (m_bound == 0) return;
  if (m_texts.size() == m_bound) {
    if (text.size() <= m_texts.front().size()) return;
    // pop_heap moves the shortest text to the back, where the new one overwrites it.
    std::pop_heap(m_texts.begin(), m_texts.end(), Longer);
    m_texts.back() = text;
  } else {
    m_texts.push_back(text);
  }
  std::push_heap(m_texts.begin(), m_texts.end(), Longer);
}

bool LongestTexts::MayKeep(std::size_t length) const {
  return m_texts.size() < m_bound || length >= m_texts.front().size();
}

}  // namespace veltrane
