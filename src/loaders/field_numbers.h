#pragma once
// Numbers kept by a form's id and a field's id (a field's permission text, the place of its
// character details among the rows read), for the fields of a block of rows or of the whole
// server. The rows of a field search mostly come in the order of those ids, so a row's entry is
// mostly the one after the entry found before.

#include <cstdint>
#include <optional>

#include "loaders/sorted_numbers.h"

namespace veltrane {

class FieldNumbers {
 public:
  void Clear() { m_numbers.Clear(); }
  void Reserve(std::size_t entries) { m_numbers.Reserve(entries); }
  /// Keeps the number under the form's and the field's id, in any order.
  void Add(std::int64_t schemaId, std::int64_t fieldId, std::uint32_t number) {
    m_numbers.Add(KeyOf(schemaId, fieldId), number);
  }
  /// Makes the numbers added so far findable; call it after the last Add. Of a pair added more
  /// than once, the first number is found.
  void Index() { m_numbers.Index(); }
  /// The number under the pair; none when there is none.
  std::optional<std::uint32_t> Find(std::int64_t schemaId, std::int64_t fieldId) {
    return m_numbers.Find(KeyOf(schemaId, fieldId));
  }

 private:
  static std::uint64_t KeyOf(std::int64_t schemaId, std::int64_t fieldId);

  SortedNumbers<std::uint64_t> m_numbers;
};

}  // namespace veltrane
