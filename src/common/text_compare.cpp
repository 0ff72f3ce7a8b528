/*
 * Compares, upper-cases, counts and cuts UTF-8 text by letters instead of bytes. Each loop steps
 * through the text with NextLetter, which moves the index past the letter it returns. The
 * comparison folds both texts only as far as their first difference.
 */
#include "common/text_compare.h"

#include "common/unicode_case.h"

namespace veltrane {
namespace {

// The folded letters of one text, taken a letter at a time: a letter may fold to several
// (ß to ss), which the other text may hold as separate letters.
class FoldedLetters {
 public:
  explicit FoldedLetters(std::string_view text) : m_text(text) {}

  // Must say false before each Take, which does not check for the end itself.
  bool AtEnd() {
    Fill();
    return m_next == m_folded.size();
  }
  char32_t Take() {
    Fill();
    return m_folded[m_next++];
  }

 private:
  // Decodes the next letter only once the last one's fold is used up. A letter has to fold to at
  // least one value, as an empty fold would look like the end of the text.
  void Fill() {
    if (m_next < m_folded.size() || m_at >= m_text.size()) return;
    m_folded.clear();
    m_next = 0;
    AppendCaseFold(NextLetter(m_text, m_at), m_folded);
  }

  std::string_view m_text;
  std::size_t m_at = 0;
  std::u32string m_folded;
  std::size_t m_next = 0;
};

// One past the last Unicode code point, 0x10FFFF; UpperCaseUtf8 copies the source bytes of any
// value from here on unchanged.
constexpr char32_t kInvalid = 0x110000;

}  // namespace

std::string UpperCaseUtf8(std::string_view text) {
  std::string upper;
  upper.reserve(text.size());
  std::u32string letters;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const char32_t letter = NextLetter(text, i);
    if (letter >= kInvalid) {
      upper.append(text.substr(start, i - start));
      continue;
    }
    letters.clear();
    AppendUpperCase(letter, letters);
    for (const char32_t each : letters) AppendUtf8(upper, each);
  }
  return upper;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) NextLetter(text, i);
  return count;
}

// The result is a view into text, so it lives no longer than the text does. Five characters of
// "Straße" are six bytes, and a count past the end gives the whole text.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t taken = 0; taken < count && i < text.size(); ++taken) NextLetter(text, i);
  return text.substr(0, i);
}

std::u32string FoldedText(std::string_view text) { return CaseFoldedText(text); }

int CompareTextIgnoringCase(std::string_view a, std::string_view b) {
  FoldedLetters x(a);
  FoldedLetters y(b);
  while (!x.AtEnd() && !y.AtEnd()) {
    const char32_t p = x.Take();
    const char32_t q = y.Take();
    if (p != q) return p < q ? -1 : 1;
  }
  // One text is the start of the other here, and the shorter goes first.
  if (!x.AtEnd()) return 1;
  if (!y.AtEnd()) return -1;
  return 0;
}

}  // namespace veltrane
