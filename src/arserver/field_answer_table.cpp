/*
 * Keeps answers in a hash table with open addressing: the pair of form and key picks a starting
 * slot, and a search walks on from there, wrapping at the end, until it meets the pair or an empty
 * slot. Kept grows the table before it fills up, which is what lets that walk end.
 */
#include "arserver/field_answer_table.h"

namespace arserver {

std::size_t FieldAnswerTable::Hash(std::uint32_t form, std::uint32_t key) {
  // Form 1 and key 2 become 0x100000002, so distinct pairs give distinct numbers before mixing.
  // The shifts and multiplications then spread both halves into the low bits, which are the ones
  // the mask keeps.
  std::uint64_t hash = static_cast<std::uint64_t>(form) << 32 | key;
  hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9ull;
  hash = (hash ^ (hash >> 27)) * 0x94d049bb133111ebull;
  return static_cast<std::size_t>(hash ^ (hash >> 31));
}

// Needs a nonempty table with at least one empty slot; otherwise the mask is wrong or the walk for
// an absent pair has no end.
std::size_t FieldAnswerTable::SlotOf(std::uint32_t form, std::uint32_t key) const {
  const std::size_t mask = m_slots.size() - 1;
  for (std::size_t at = Hash(form, key) & mask;; at = (at + 1) & mask) {
    const Answer& answer = m_slots[at];
    if (answer.form == kNoForm || (answer.form == form && answer.key == key)) return at;
  }
}

const FieldAnswerTable::Answer* FieldAnswerTable::Find(std::uint32_t form,
                                                       std::uint32_t key) const {
  if (m_slots.empty()) return nullptr;
  const Answer& answer = m_slots[SlotOf(form, key)];
  return answer.form == kNoForm ? nullptr : &answer;
}

FieldAnswerTable::Answer& FieldAnswerTable::Kept(std::uint32_t form, std::uint32_t key,
                                                 std::uint32_t first, std::uint32_t second) {
  // With 64 slots the 48th answer still fits (192 > 192 is false) and the 49th doubles the table.
  // The test comes before the search because growing moves the slots.
  if ((m_count + 1) * 4 > m_slots.size() * 3) Grow();
  Answer& answer = m_slots[SlotOf(form, key)];
  if (answer.form == kNoForm) {
    answer = Answer{form, key, first, second};
    ++m_count;
  }
  return answer;
}

void FieldAnswerTable::Grow() {
  std::vector<Answer> slots(m_slots.empty() ? 64 : m_slots.size() * 2);
  const std::size_t mask = slots.size() - 1;
  for (const Answer& answer : m_slots) {
    if (answer.form == kNoForm) continue;
    // The pairs are already distinct, so only an empty slot is looked for. Each position is worked
    // out again because the longer mask keeps one more bit of the hash.
    std::size_t at = Hash(answer.form, answer.key) & mask;
    while (slots[at].form != kNoForm) at = (at + 1) & mask;
    slots[at] = answer;
  }
  m_slots = std::move(slots);
}

// With no slots left, Find returns at once and the next Kept starts again from 64.
void FieldAnswerTable::Clear() {
  m_slots = {};
  m_count = 0;
}

}  // namespace arserver
