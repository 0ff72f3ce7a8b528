/*
 * Derives column headers from the text of a typed SQL statement by plain searches, without parsing
 * SQL. ParseSelectColumns asks SelectColumnNames for the names and compares their number with the
 * values in the first row before it touches the list. A comma inside a function call also splits a
 * name, so that comparison decides whether the names are used at all.
 */
#include "serverwindow/sql_select_columns.h"

#include "common/list/list_model.h"
#include "common/texts/text_compare.h"

namespace veltrane {
namespace {

constexpr std::string_view kSelect = "SELECT";
constexpr std::string_view kBlanks = " \t\r\n\f\v";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

std::string WithoutEverySelect(std::string_view text) {
  std::string rest;
  while (true) {
    const std::size_t at = text.find(kSelect);
    rest.append(text.substr(0, at));
    if (at == std::string_view::npos) return rest;
    text.remove_prefix(at + kSelect.size());
  }
}

}  // namespace

std::optional<std::vector<std::string>> SelectColumnNames(std::string_view statement) {
  const std::string upper = UpperCaseUtf8(statement);
  const std::size_t from = upper.find("FROM");
  // Without a FROM the list is empty, fails the SELECT test and gives no value.
  const std::string_view selectList = Trimmed(
      from == std::string::npos ? std::string_view() : std::string_view(upper).substr(0, from));
  if (!selectList.starts_with(kSelect)) return std::nullopt;
  const std::string names = WithoutEverySelect(selectList);

  // "select a, b from t" leaves " A, B" here and gives the columns " A" and "B".
  std::vector<std::string> columns;
  std::string_view rest = names;
  const std::size_t firstComma = rest.find(',');
  if (firstComma != std::string_view::npos) {
    columns.emplace_back(rest.substr(0, firstComma));
    rest.remove_prefix(firstComma + 1);
  }
  while (true) {
    rest = Trimmed(rest);
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) {
      // Only an empty last piece is dropped: "A,,B" gives three names with an empty one in the
      // middle, "A," gives one.
      if (!rest.empty()) columns.emplace_back(rest);
      return columns;
    }
    columns.emplace_back(rest.substr(0, comma));
    rest.remove_prefix(comma + 1);
  }
}

bool ParseSelectColumns(ListModel& list, std::string_view statement,
                        const arapi::ARValueListList& rows) {
  // Tested first because the next check reads the first row.
  if (rows.numItems() == 0) return false;
  const auto names = SelectColumnNames(statement);
  if (!names || names->size() != rows.valueListList.front().numItems()) return false;
  for (const std::string& name : *names) list.AddColumn(name);
  return true;
}

}  // namespace veltrane
