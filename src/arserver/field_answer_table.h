#pragma once
// Answers about the fields of forms, found by a form's number and a key of 32 bits (a field's
// id, or the number of a field name), in one table: an answer is two numbers of 32 bits, and the
// table holds the answers themselves, so that a form asked about costs no table of its own.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace arserver {

class FieldAnswerTable {
 public:
  /// A form's number that no form has: the mark of an empty slot.
  static constexpr std::uint32_t kNoForm = 0xffffffff;

  struct Answer {
    std::uint32_t form = kNoForm;
    std::uint32_t key = 0;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
  };

  /// The answer kept for the form (any number but kNoForm) and key; nullptr when there is none.
  /// Valid until Kept.
  const Answer* Find(std::uint32_t form, std::uint32_t key) const;
  /// The answer kept for the form and key, made with first and second when there is none, to be
  /// changed in place. Valid until the next call.
  Answer& Kept(std::uint32_t form, std::uint32_t key, std::uint32_t first, std::uint32_t second);
  /// Lets every answer go.
  void Clear();

 private:
  static std::size_t Hash(std::uint32_t form, std::uint32_t key);
  // The slot of the form and key, or the empty slot where they belong.
  std::size_t SlotOf(std::uint32_t form, std::uint32_t key) const;
  void Grow();

  std::vector<Answer> m_slots;  // a power of two long, at most three quarters taken
  std::size_t m_count = 0;
};

}  // namespace arserver
