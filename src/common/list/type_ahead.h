#pragma once
// Finding a row of a list by typing the start of its text, as people expect of a long list: the
// letters typed in quick succession make a prefix, and the selection moves to the first row
// that starts with it, case ignored.

#include <functional>
#include <string>
#include <string_view>

namespace veltrane {

class TypeAhead {
 public:
  /// The text of a row of the list searched.
  using RowText = std::function<std::string(int row)>;

  /// Adds a typed letter (UTF-8) to the prefix and returns the row to move to: the first row
  /// from current on whose text starts with the prefix, searching round to the top; -1 when no
  /// row does (the selection then stays). A first letter starts after the current row, so that
  /// pressing it again moves on; so does a letter typed again and again ("sss" goes on to the
  /// next row that starts with "s").
  int Type(std::string_view letter, int current, int rows, const RowText& text);

  /// Forgets the prefix (after a pause in the typing, or a move by other keys).
  void Reset() { m_prefix.clear(); }
  const std::u32string& Prefix() const { return m_prefix; }

 private:
  std::u32string m_prefix;  // case-folded
};

}  // namespace veltrane
