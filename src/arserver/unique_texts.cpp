/*
 * Gives equal texts the same number by way of a hash table with linear probing, whose slots point
 * into the text store.
 */
#include "arserver/unique_texts.h"

#include <functional>

namespace arserver {

UniqueTexts::Ref UniqueTexts::Intern(std::string_view text) {
  // Growing comes first because SlotOf needs a table and stops only at a match or an empty slot.
  // No slots at all grow to 64, and the 49th text doubles those, as 196 > 192.
  if ((m_count + 1) * 4 > m_slots.size() * 3) Grow();
  const auto hash = static_cast<std::uint32_t>(std::hash<std::string_view>{}(text));
  Slot& slot = m_slots[SlotOf(hash, text)];
  if (slot.place != 0) return slot.place - 1;
  const Ref ref = m_store.Add(text);
  slot = Slot{ref + 1, hash};
  ++m_count;
  return ref;
}

std::size_t UniqueTexts::SlotOf(std::uint32_t hash, std::string_view text) const {
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = m_slots[at];
    if (slot.place == 0 || (slot.hash == hash && m_store.View(slot.place - 1) == text)) return at;
  }
}

void UniqueTexts::Grow() {
  std::vector<Slot> slots(m_slots.empty() ? 64 : m_slots.size() * 2);
  const std::size_t mask = slots.size() - 1;
  for (const Slot& slot : m_slots) {
    if (slot.place == 0) continue;
    // The kept hash places the slot again without reading its text, and as all texts differ, the
    // first empty slot will do.
    std::size_t at = slot.hash & mask;
    while (slots[at].place != 0) at = (at + 1) & mask;
    slots[at] = slot;
  }
  m_slots = std::move(slots);
}

void UniqueTexts::Clear() {
  m_store.Clear();
  m_slots = {};
  m_count = 0;
}

}  // namespace arserver
