/*
 * Scans a statement once from left to right and shortens long OR chains into IN lists.
 * RewriteEqualityChains steps over literals and comments with SkipLiteral, and tries a ChainReader
 * at each opening parenthesis it meets outside them. The reader either accepts the whole
 * parenthesised group or gives nothing, so text that does not fit the pattern exactly is copied
 * unchanged. Numbers are carried over as views of the original text and never converted, so their
 * size does not matter.
 */
#include "arserver/equality_chains.h"

#include <cctype>
#include <optional>
#include <vector>

namespace arserver {
namespace {

bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '$';
}

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Reads one chain from an opening parenthesis; every step moves at only when it matched.
class ChainReader {
 public:
  ChainReader(std::string_view sql, std::size_t at) : m_sql(sql), m_at(at) {}

  struct Chain {
    std::string column;
    // Views into the statement, valid only while its text lives.
    std::vector<std::string_view> numbers;
    std::size_t end = 0;  // just past the closing parenthesis
  };

  // Expects the outer parenthesis, terms joined by OR, and the closing one. An AND, a comment or a
  // different column gives no chain. Columns are compared letter by letter, so "c.id" and "C.id"
  // count as different and the group stays as typed.
  std::optional<Chain> Read() {
    Chain chain;
    if (!Char('(')) return std::nullopt;
    do {
      std::string column;
      std::string_view number;
      if (!Term(column, number)) return std::nullopt;
      if (chain.numbers.empty()) {
        chain.column = column;
      } else if (column != chain.column) {
        return std::nullopt;
      }
      chain.numbers.push_back(number);
    } while (Or());
    if (!Char(')')) return std::nullopt;
    chain.end = m_at;
    return chain;
  }

 private:
  void SkipSpace() {
    while (m_at < m_sql.size() && IsSpace(m_sql[m_at])) ++m_at;
  }

  bool Char(char wanted) {
    SkipSpace();
    if (m_at >= m_sql.size() || m_sql[m_at] != wanted) return false;
    ++m_at;
    return true;
  }

  // Empty when no word starts here; callers must test for that.
  std::string_view Word() {
    SkipSpace();
    const std::size_t start = m_at;
    while (m_at < m_sql.size() && IsWordChar(m_sql[m_at])) ++m_at;
    return m_sql.substr(start, m_at - start);
  }

  // "(name = 12)" or "(alias.name = -12)".
  bool Term(std::string& column, std::string_view& number) {
    if (!Char('(')) return false;
    const std::string_view first = Word();
    if (first.empty() || std::isdigit(static_cast<unsigned char>(first.front())) != 0) {
      return false;
    }
    column = first;
    // The point must follow the first name directly. Names in quotes or brackets are not read as
    // words, so chains using them are not rewritten.
    if (m_at < m_sql.size() && m_sql[m_at] == '.') {
      ++m_at;
      const std::string_view second = Word();
      if (second.empty()) return false;
      column += ".";
      column += second;
    }
    if (!Char('=')) return false;
    SkipSpace();
    const std::size_t start = m_at;
    if (m_at < m_sql.size() && m_sql[m_at] == '-') ++m_at;
    const std::size_t digits = m_at;
    while (m_at < m_sql.size() && std::isdigit(static_cast<unsigned char>(m_sql[m_at])) != 0) {
      ++m_at;
    }
    // Refuses a missing number and one that runs into letters, such as "12abc". For "12.5" the
    // number ends at the point and the closing parenthesis is then not found.
    if (m_at == digits || (m_at < m_sql.size() && IsWordChar(m_sql[m_at]))) return false;
    number = m_sql.substr(start, m_at - start);
    return Char(')');
  }

  bool Or() {
    const std::size_t before = m_at;
    const std::string_view word = Word();
    if (word.size() == 2 && std::toupper(static_cast<unsigned char>(word[0])) == 'O' &&
        std::toupper(static_cast<unsigned char>(word[1])) == 'R') {
      return true;
    }
    // Steps back so that Read can look for the closing parenthesis from the same place.
    m_at = before;
    return false;
  }

  std::string_view m_sql;
  std::size_t m_at;
};

// The end of a quoted text, quoted identifier or comment starting at at; at itself when none
// starts there.
std::size_t SkipLiteral(std::string_view sql, std::size_t at) {
  // Requires at to be inside the text; the caller's loop sees to that.
  const char c = sql[at];
  auto until = [&](std::string_view close, std::size_t from) {
    const std::size_t found = sql.find(close, from);
    // An unclosed literal or comment runs to the end, so nothing after its start is rewritten.
    return found == std::string_view::npos ? sql.size() : found + close.size();
  };
  if (c == '\'' || c == '"' || c == '`') {
    // A doubled quote stands for itself and does not end the literal.
    std::size_t i = at + 1;
    // In 'it''s' the pair at 3 and 4 is skipped, and the quote at 6 ends the literal, giving 7.
    while (i < sql.size()) {
      if (sql[i] == c) {
        if (i + 1 < sql.size() && sql[i + 1] == c) {
          i += 2;
          continue;
        }
        return i + 1;
      }
      ++i;
    }
    return sql.size();
  }
  if (c == '[') return until("]", at + 1);
  if (c == '-' && at + 1 < sql.size() && sql[at + 1] == '-') return until("\n", at + 2);
  if (c == '/' && at + 1 < sql.size() && sql[at + 1] == '*') return until("*/", at + 2);
  return at;
}

}  // namespace

std::string RewriteEqualityChains(std::string_view sql) {
  std::string result;
  // Everything before this position is already in result, copied or rewritten.
  std::size_t copied = 0;
  std::size_t at = 0;
  while (at < sql.size()) {
    const std::size_t literalEnd = SkipLiteral(sql, at);
    if (literalEnd != at) {
      at = literalEnd;
      continue;
    }
    if (sql[at] != '(') {
      ++at;
      continue;
    }
    const auto chain = ChainReader(sql, at).Read();
    if (!chain || static_cast<int>(chain->numbers.size()) < kLongEqualityChain) {
      // Moves on by one character only, so a chain nested inside this group is still found.
      ++at;
      continue;
    }
    if (result.empty()) result.reserve(sql.size());
    result.append(sql.substr(copied, at - copied));
    // The outer parentheses stay, so a NOT or AND around the group binds as before.
    result += "(" + chain->column + " IN (";
    for (std::size_t i = 0; i < chain->numbers.size(); ++i) {
      if (i > 0) result += ", ";
      result.append(chain->numbers[i]);
    }
    result += "))";
    at = copied = chain->end;
  }
  // A rewritten chain ends beyond 0, so 0 means that none was found.
  if (copied == 0) return std::string(sql);
  result.append(sql.substr(copied));
  return result;
}

}  // namespace arserver
