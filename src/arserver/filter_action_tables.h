#pragma once
// The filter_* action tables, one row per action of a type: they hold the actions of filters
// and, under the escalation's id in their filterId column, of escalations (the two kinds' ids
// never meet).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "arserver/sqlite_database.h"
#include "arvocab/ar_filter_definitions.h"

namespace arserver {

/// Writes one object's action rows. Holds its prepared statements; the caller owns the
/// transaction.
class FilterActionTables {
 public:
  explicit FilterActionTables(Database& db);

  /// Replaces the rows of the object with that id by one per action of both lists: If
  /// actions from index 0, Else actions from kElseActionIndexBase. False when the database
  /// fails.
  bool Write(std::int64_t id, const arapi::ARFilterActionList& ifActions,
             const arapi::ARFilterActionList& elseActions);

  /// The short and the long text of a notification as filter_notify keeps them: a text of up
  /// to 255 characters is the short one, a longer text the long one only.
  static std::pair<std::string, std::string> NotifyTexts(const std::string& text);

 private:
  bool WriteAction(std::int64_t id, std::int64_t index, const arapi::ARFilterActionStruct& action);
  std::vector<Statement> m_clear;
  std::vector<Statement> m_insert;  // by action type
};

}  // namespace arserver
