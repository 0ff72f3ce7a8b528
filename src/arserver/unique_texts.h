#pragma once
// Texts kept once each (the names of forms and fields, the labels of selection fields), so that
// an answer refers to a text by a number of 32 bits and the same name asked of many forms is
// kept once. The texts are found by a hash in one table of their numbers.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "arvocab/text_store.h"

namespace arserver {

class UniqueTexts {
 public:
  using Ref = arapi::TextStore::Ref;

  /// The number of the text, kept the first time.
  Ref Intern(std::string_view text);
  std::string_view View(Ref ref) const { return m_store.View(ref); }
  /// Lets every text go.
  void Clear();

 private:
  // A text's number + 1 (0: an empty slot) and the low half of its hash, which places it and
  // lets a slot of another text be passed over without looking at its text.
  struct Slot {
    Ref place = 0;
    std::uint32_t hash = 0;
  };
  // The slot of the text, or the empty slot where it belongs.
  std::size_t SlotOf(std::uint32_t hash, std::string_view text) const;
  void Grow();

  arapi::TextStore m_store;
  std::vector<Slot> m_slots;  // a power of two long, at most three quarters taken
  std::size_t m_count = 0;
};

}  // namespace arserver
