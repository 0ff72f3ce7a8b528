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
  // The slot holding the text's number + 1, or the empty slot (0) where it belongs.
  std::size_t SlotOf(std::size_t hash, std::string_view text) const;
  void Grow();

  arapi::TextStore m_store;
  std::vector<Ref> m_slots;  // a power of two long, at most three quarters taken
  std::size_t m_count = 0;
};

}  // namespace arserver
