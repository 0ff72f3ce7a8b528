#pragma once
// Column headers for the rows of a typed SQL statement, read from its select list.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arvocab/ar_types.h"

namespace veltrane {

class ListModel;

/// The names of the select list, upper-cased: the statement is cut before its first "FROM"
/// (wherever it stands, also inside a longer word), trimmed, and must then start with
/// "SELECT"; every "SELECT" is taken out and the rest split at its commas. The first name keeps
/// the blanks that followed "SELECT"; every later one is trimmed on the left and keeps its
/// blanks before the comma. No value when the cut statement does not start with "SELECT".
std::optional<std::vector<std::string>> SelectColumnNames(std::string_view statement);

/// Gives list the select list's names as its columns when there are as many as the first row of
/// rows has values; returns whether it did (false also for no rows). Nothing changes otherwise.
bool ParseSelectColumns(ListModel& list, std::string_view statement,
                        const arapi::ARValueListList& rows);

}  // namespace veltrane
