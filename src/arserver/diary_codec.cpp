// The raw text of a diary: its entries, oldest first, one after the other, each
//
//   <time> \x04 <user> \x04 <text> \x03     an entry with text (which may be empty)
//   <time> \x04 <user> \x03                 an entry without text
//
// where <time> is the entry's time in seconds since 1970 as decimal digits, and <user> and
// <text> stand as they are, so that a search of the raw text (LIKE '%name%') finds a user's
// entries and words of their texts. As the server does, the control characters \x04 and \x03
// separate the parts and end each entry. The only bytes written otherwise are these two and
// the escape byte \x1B itself, which in user and text are written as \x1B followed by their
// two hexadecimal digits ("\x1B" "03", "\x1B" "04", "\x1B" "1B"). Line breaks and everything
// else are kept as they are.

#include "arserver/diary_codec.h"

#include <charconv>
#include <optional>

#include "arserver/expression_tokenizer.h"

namespace arserver {
namespace {

constexpr char kPartSeparator = '\x04';
constexpr char kEntryEnd = '\x03';
constexpr char kEscape = '\x1B';

void AppendEscaped(std::string_view text, std::string& out) {
  for (char c : text) {
    if (c == kPartSeparator || c == kEntryEnd || c == kEscape) {
      out += kEscape;
      out += c == kPartSeparator ? "04" : c == kEntryEnd ? "03" : "1B";
    } else {
      out += c;
    }
  }
}

void AppendEntry(const std::string& user, std::uint32_t timeVal,
                 const std::optional<std::string>& text, std::string& out) {
  out += std::to_string(timeVal);
  out += kPartSeparator;
  AppendEscaped(user, out);
  if (text) {
    out += kPartSeparator;
    AppendEscaped(*text, out);
  }
  out += kEntryEnd;
}

// Undoes AppendEscaped; on damage returns the offset of the bad escape within part.
std::optional<std::size_t> Unescape(std::string_view part, std::string& out) {
  for (std::size_t i = 0; i < part.size(); ++i) {
    if (part[i] != kEscape) {
      out += part[i];
      continue;
    }
    const std::string_view code = part.substr(i + 1, 2);
    if (code == "04") {
      out += kPartSeparator;
    } else if (code == "03") {
      out += kEntryEnd;
    } else if (code == "1B") {
      out += kEscape;
    } else {
      return i;
    }
    i += 2;
  }
  return std::nullopt;
}

class DiaryReader {
 public:
  explicit DiaryReader(std::string_view raw) : m_raw(raw) {}

  ParseResult<arapi::ARDiaryList> Read() {
    ParseResult<arapi::ARDiaryList> result;
    arapi::ARDiaryList diary;
    std::size_t pos = 0;
    while (pos < m_raw.size()) {
      const std::size_t end = m_raw.find(kEntryEnd, pos);
      if (end == std::string_view::npos) {
        return Fail(pos,
                    "entry " + Number(diary) + " has no end mark: the diary is cut or damaged");
      }
      arapi::ARDiaryStruct entry;
      if (auto error = Entry(pos, end, entry))
        return Fail(error->first, "entry " + Number(diary) + " " + error->second);
      diary.diaryList.push_back(std::move(entry));
      pos = end + 1;
    }
    result.value = std::move(diary);
    return result;
  }

 private:
  using Problem = std::pair<std::size_t, std::string>;

  static std::string Number(const arapi::ARDiaryList& diary) {
    return std::to_string(diary.diaryList.size() + 1);
  }

  ParseResult<arapi::ARDiaryList> Fail(std::size_t offset, std::string reason) const {
    ParseResult<arapi::ARDiaryList> result;
    result.error = {TextPosition(m_raw, offset), std::move(reason)};
    return result;
  }

  std::optional<Problem> Entry(std::size_t begin, std::size_t end,
                               arapi::ARDiaryStruct& entry) const {
    const std::string_view text = m_raw.substr(begin, end - begin);
    const std::size_t userStart = text.find(kPartSeparator);
    if (userStart == std::string_view::npos) return Problem{begin, "has no user name"};
    const std::string_view time = text.substr(0, userStart);
    const auto [last, error] =
        std::from_chars(time.data(), time.data() + time.size(), entry.timeVal);
    if (time.empty() || error != std::errc() || last != time.data() + time.size()) {
      return Problem{begin, "has no valid time stamp ('" + std::string(time) + "')"};
    }
    const std::size_t textStart = text.find(kPartSeparator, userStart + 1);
    const std::string_view user =
        text.substr(userStart + 1, textStart == std::string_view::npos ? std::string_view::npos
                                                                       : textStart - userStart - 1);
    if (auto bad = Unescape(user, entry.user)) {
      return Problem{begin + userStart + 1 + *bad, "holds a damaged escape in its user name"};
    }
    if (textStart == std::string_view::npos) return std::nullopt;
    entry.value.emplace();
    if (auto bad = Unescape(text.substr(textStart + 1), *entry.value)) {
      return Problem{begin + textStart + 1 + *bad, "holds a damaged escape in its text"};
    }
    return std::nullopt;
  }

  std::string_view m_raw;
};

}  // namespace

std::string EncodeDiary(const arapi::ARDiaryList& diary) {
  std::string raw;
  for (const arapi::ARDiaryStruct& entry : diary.diaryList) {
    AppendEntry(entry.user, entry.timeVal, entry.value, raw);
  }
  return raw;
}

std::string AppendDiaryEntry(const std::string& raw, const std::string& user, std::uint32_t timeVal,
                             const std::string& text) {
  std::string result = raw;
  AppendEntry(user, timeVal, text, result);
  return result;
}

ParseResult<arapi::ARDiaryList> DecodeDiary(std::string_view raw) {
  return DiaryReader(raw).Read();
}

}  // namespace arserver
