#pragma once
// Texts that many objects of a search share (the maximum length of a field, its menu), each kept
// once: an object keeps only the number of its text.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

class DistinctTexts {
 public:
  /// The number of the text, kept the first time it comes.
  std::uint32_t Number(std::string_view text);
  /// The text of a number Number gave.
  const std::string& Text(std::uint32_t number) const { return m_texts[number]; }
  void Clear();

 private:
  std::vector<std::string> m_texts;
  std::map<std::string, std::uint32_t, std::less<>> m_numbers;
};

}  // namespace veltrane
