#include "common/text_compare.h"

#include "common/unicode_case.h"

namespace veltrane {
namespace {

// The folded letters of one text, taken a letter at a time: a letter may fold to several
// (ß to ss), which the other text may hold as separate letters.
class FoldedLetters {
 public:
  explicit FoldedLetters(std::string_view text) : m_text(text) {}

  bool AtEnd() {
    Fill();
    return m_next == m_folded.size();
  }
  char32_t Take() {
    Fill();
    return m_folded[m_next++];
  }

 private:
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

}  // namespace

std::u32string FoldedText(std::string_view text) { return CaseFoldedText(text); }

int CompareTextIgnoringCase(std::string_view a, std::string_view b) {
  FoldedLetters x(a);
  FoldedLetters y(b);
  while (!x.AtEnd() && !y.AtEnd()) {
    const char32_t p = x.Take();
    const char32_t q = y.Take();
    if (p != q) return p < q ? -1 : 1;
  }
  if (!x.AtEnd()) return 1;
  if (!y.AtEnd()) return -1;
  return 0;
}

}  // namespace veltrane
