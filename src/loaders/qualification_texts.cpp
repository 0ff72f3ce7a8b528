/*
 * Keeps formatted texts in a hash table with open addressing, found by form and qualification
 * together. Get hashes the pair and looks for its slot; on a miss it formats the text and Add
 * stores it, growing the table first when needed.
 */
#include "loaders/qualification_texts.h"

#include <functional>

namespace veltrane {

std::uint32_t QualificationTexts::Hash(std::string_view form, std::string_view qualification) {
  const std::uint64_t first = std::hash<std::string_view>{}(form);
  const std::uint64_t second = std::hash<std::string_view>{}(qualification);
  const std::uint64_t both = first ^ (second + 0x9e3779b97f4a7c15ull + (first << 6) + (first >> 2));
  return static_cast<std::uint32_t>(both ^ (both >> 32));
}

std::size_t QualificationTexts::SlotOf(std::uint32_t hash, std::string_view form,
                                       std::string_view qualification) const {
  // The mask needs a table that is not empty and a power of two long. The loop ends because Add
  // keeps a quarter of the slots free.
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = m_slots[at];
    if (slot.key == kEmpty) return at;
    if (slot.hash != hash) continue;
    const std::string_view key = m_store.View(slot.key);
    // The form's size is compared too, since "ab" with "c" and "a" with "bc" have the same joined
    // key.
    if (slot.formSize == form.size() && key.size() == form.size() + qualification.size() &&
        key.substr(0, form.size()) == form && key.substr(form.size()) == qualification) {
      return at;
    }
  }
}

std::string_view QualificationTexts::Add(std::uint32_t hash, std::string_view form,
                                         std::string_view qualification, const std::string& text) {
  // With 1024 slots the 769th key makes the table grow, as 3076 is more than 3072. Growing moves
  // the slots, so it comes before SlotOf.
  if ((m_count + 1) * 4 > m_slots.size() * 3) Grow();
  Slot& slot = m_slots[SlotOf(hash, form, qualification)];
  slot.key = m_store.Add(form, qualification);
  slot.formSize = static_cast<std::uint32_t>(form.size());
  slot.text = m_store.Add(text);
  slot.hash = hash;
  ++m_count;
  return m_store.View(slot.text);
}

void QualificationTexts::Grow() {
  std::vector<Slot> slots(m_slots.empty() ? 1024 : m_slots.size() * 2);
  const std::size_t mask = slots.size() - 1;
  for (const Slot& slot : m_slots) {
    if (slot.key == kEmpty) continue;
    // The keys are known to differ, so the kept hash and the first free slot are enough.
    std::size_t at = slot.hash & mask;
    while (slots[at].key != kEmpty) at = (at + 1) & mask;
    slots[at] = slot;
  }
  m_slots = std::move(slots);
}

}  // namespace veltrane
