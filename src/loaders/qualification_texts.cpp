#include "loaders/qualification_texts.h"

#include <functional>

namespace veltrane {
namespace {

std::uint32_t TagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

}  // namespace

std::uint64_t QualificationTexts::Hash(std::string_view form, std::string_view qualification) {
  const std::uint64_t first = std::hash<std::string_view>{}(form);
  const std::uint64_t second = std::hash<std::string_view>{}(qualification);
  return first ^ (second + 0x9e3779b97f4a7c15ull + (first << 6) + (first >> 2));
}

std::size_t QualificationTexts::SlotOf(std::uint64_t hash, std::string_view form,
                                       std::string_view qualification) const {
  if (m_slots.empty()) return 0;
  const std::size_t mask = m_slots.size() - 1;
  const std::uint32_t tag = TagOf(hash);
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = m_slots[at];
    if (slot.place == 0) return at;
    if (slot.tag != tag) continue;
    const Entry& entry = m_entries[slot.place - 1];
    const std::string_view keys(m_keys);
    if (entry.formSize == form.size() && entry.qualificationSize == qualification.size() &&
        keys.substr(entry.keyAt, form.size()) == form &&
        keys.substr(entry.keyAt + form.size(), qualification.size()) == qualification) {
      return at;
    }
  }
}

const std::string& QualificationTexts::Add(std::size_t slot, std::uint64_t hash,
                                           std::string_view form, std::string_view qualification,
                                           std::string text) {
  // At most half the slots are taken, so that a search for a missing key ends soon.
  if ((m_entries.size() + 1) * 2 > m_slots.size()) {
    Grow();
    slot = SlotOf(hash, form, qualification);
  }
  Entry& entry = m_entries.emplace_back();
  entry.keyAt = m_keys.size();
  entry.formSize = static_cast<std::uint32_t>(form.size());
  entry.qualificationSize = static_cast<std::uint32_t>(qualification.size());
  entry.text = std::move(text);
  m_keys.append(form).append(qualification);
  m_hashes.push_back(hash);
  m_slots[slot] = Slot{static_cast<std::uint32_t>(m_entries.size()), TagOf(hash)};
  return entry.text;
}

void QualificationTexts::Grow() {
  std::vector<Slot> slots(m_slots.empty() ? 1024 : m_slots.size() * 2);
  const std::size_t mask = slots.size() - 1;
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    std::size_t at = m_hashes[i] & mask;
    while (slots[at].place != 0) at = (at + 1) & mask;
    slots[at] = Slot{static_cast<std::uint32_t>(i + 1), TagOf(m_hashes[i])};
  }
  m_slots = std::move(slots);
}

}  // namespace veltrane
