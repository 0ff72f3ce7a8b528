#include "common/list/longest_texts.h"

#include <algorithm>

namespace veltrane {
namespace {

bool Longer(const std::string& a, const std::string& b) { return a.size() > b.size(); }

}  // namespace

void LongestTexts::Keep(std::string_view text) {
  if (m_bound == 0) return;
  if (m_texts.size() == m_bound) {
    if (text.size() <= m_texts.front().size()) return;
    std::pop_heap(m_texts.begin(), m_texts.end(), Longer);
    m_texts.back() = text;
  } else {
    m_texts.emplace_back(text);
  }
  std::push_heap(m_texts.begin(), m_texts.end(), Longer);
  if (m_texts.size() == m_bound) m_shortest = m_texts.front().size();
}

bool LongestTexts::MayKeep(std::size_t length) const {
  return m_texts.size() < m_bound || length >= m_texts.front().size();
}

}  // namespace veltrane
