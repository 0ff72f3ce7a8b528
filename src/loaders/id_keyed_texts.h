#pragma once
// Texts kept by an id and a number under it (a form's id and a field's id), read for a whole
// server at once and then asked for once for every row of a search: an id's entries are found
// by its place in a table over the ids (IdPositions), then among the few entries of that id.

#include <cstdint>
#include <string>
#include <vector>

#include "loaders/id_positions.h"

namespace veltrane {

class IdKeyedTexts {
 public:
  /// Makes room for that many texts, so that adding them takes no more.
  void Reserve(std::size_t texts) { m_entries.reserve(texts); }
  /// Keeps the text under the id and the number, in any order; the first text of a pair wins.
  void Add(int id, std::uint32_t number, std::string text);
  /// Makes the texts added so far findable; call it after the last Add.
  void Index();
  /// The text under the id and the number; null when there is none.
  const std::string* Find(int id, std::uint32_t number) const;

 private:
  struct Entry {
    std::uint64_t key;  // the id, its sign flipped so that keys sort as ids do, then the number
    std::string text;
  };
  static std::uint64_t KeyOf(int id, std::uint32_t number);
  static int IdOf(std::uint64_t key);

  std::vector<Entry> m_entries;
  IdPositions m_at;
};

}  // namespace veltrane
