/*
 * An open-addressing hash table with linear probing: entries stand in a vector in the order added,
 * and slots refer to them by place. Get hashes and probes first, and on a miss hands the slot to
 * Add. Entries are never removed, so an empty slot proves a key missing.
 */
#include "loaders/run_if_texts.h"

#include <functional>

namespace veltrane {

std::uint64_t RunIfTexts::Hash(std::string_view form, std::string_view qualification) {
  const std::uint64_t first = std::hash<std::string_view>{}(form);
  const std::uint64_t second = std::hash<std::string_view>{}(qualification);
  return first ^ (second + 0x9e3779b97f4a7c15ull + (first << 6) + (first >> 2));
}

std::size_t RunIfTexts::SlotOf(std::uint64_t hash, std::string_view form,
                               std::string_view qualification) const {
  // Without slots the mask would wrap; Add grows the table before this 0 is used.
  if (m_slots.empty()) return 0;
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t place = m_slots[slot];
    if (place == 0) return slot;
    const Entry& entry = m_entries[place - 1];
    // The form's size tells "ab" + "c" from "a" + "bc", whose joined keys are equal.
    if (entry.hash == hash && entry.formSize == form.size() &&
        entry.key.size() == form.size() + qualification.size() &&
        std::string_view(entry.key).substr(0, form.size()) == form &&
        std::string_view(entry.key).substr(form.size()) == qualification) {
      return slot;
    }
  }
}

const std::string& RunIfTexts::Add(std::size_t slot, std::uint64_t hash, std::string_view form,
                                   std::string_view qualification, std::string text) {
  // At most half the slots are taken, so that a search for a missing key ends soon.
  if ((m_entries.size() + 1) * 2 > m_slots.size()) {
    // From 1024 slots, the 513th entry grows the table, as 513 * 2 > 1024.
    Grow();
    // The mask has changed, so the slot passed in is stale.
    slot = SlotOf(hash, form, qualification);
  }
  Entry& entry = m_entries.emplace_back();
  entry.hash = hash;
  entry.formSize = form.size();
  entry.key.reserve(form.size() + qualification.size());
  entry.key.append(form).append(qualification);
  entry.text = std::move(text);
  m_slots[slot] = static_cast<std::uint32_t>(m_entries.size());
  return entry.text;
}

void RunIfTexts::Grow() {
  std::vector<std::uint32_t> slots(m_slots.empty() ? 1024 : m_slots.size() * 2, 0);
  const std::size_t mask = slots.size() - 1;
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    // The kept hashes suffice: the keys are distinct, so none are compared.
    std::size_t slot = m_entries[i].hash & mask;
    while (slots[slot] != 0) slot = (slot + 1) & mask;
    slots[slot] = static_cast<std::uint32_t>(i + 1);
  }
  m_slots = std::move(slots);
}

}  // namespace veltrane
