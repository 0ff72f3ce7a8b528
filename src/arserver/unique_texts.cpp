#include "arserver/unique_texts.h"

#include <functional>

namespace arserver {

UniqueTexts::Ref UniqueTexts::Intern(std::string_view text) {
  if ((m_count + 1) * 4 > m_slots.size() * 3) Grow();
  const std::size_t hash = std::hash<std::string_view>{}(text);
  const std::size_t slot = SlotOf(hash, text);
  if (m_slots[slot] != 0) return m_slots[slot] - 1;
  const Ref ref = m_store.Add(text);
  m_slots[slot] = ref + 1;
  ++m_count;
  return ref;
}

std::size_t UniqueTexts::SlotOf(std::size_t hash, std::string_view text) const {
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Ref kept = m_slots[at];
    if (kept == 0 || m_store.View(kept - 1) == text) return at;
  }
}

void UniqueTexts::Grow() {
  std::vector<Ref> slots(m_slots.empty() ? 64 : m_slots.size() * 2);
  const std::size_t mask = slots.size() - 1;
  for (const Ref kept : m_slots) {
    if (kept == 0) continue;
    std::size_t at = std::hash<std::string_view>{}(m_store.View(kept - 1)) & mask;
    while (slots[at] != 0) at = (at + 1) & mask;
    slots[at] = kept;
  }
  m_slots = std::move(slots);
}

void UniqueTexts::Clear() {
  m_store.Clear();
  m_slots = {};
  m_count = 0;
}

}  // namespace arserver
