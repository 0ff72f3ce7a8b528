#pragma once
// Where a search goes: for each object type and criterion the step before the loader (the date
// of Modified Since, the settings of Execute On) and the loader itself. A route holds its loader
// by reference, so there is no route without one.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/object_type.h"
#include "loaders/loader_skeleton.h"
#include "serverwindow/execute_on_choices.h"

namespace veltrane {

struct ServerWindowData;

/// What the search bar asks before the loader runs.
enum class SearchStep {
  Load,                 ///< nothing: the loader runs at once
  ModifiedSince,        ///< a date and time (the "Date and Time" dialog)
  ActiveLinkExecuteOn,  ///< the execute-on settings of active links (ExecuteMask)
  FilterExecuteOn,      ///< the operations of filters (Opset)
};

/// What one search hands its loader.
struct SearchInput {
  std::string criterion;
  std::string text;                ///< the search text as the search started
  std::int64_t modifiedSince = 0;  ///< Modified Since: the chosen moment, seconds since 1970
  ExecuteMaskChoice executeOn;     ///< Execute On of active links: the chosen settings
  std::int32_t operationMask = 0;  ///< Execute On of filters: the chosen operations
};

/// A loader as the dispatch calls it.
using SearchLoader = LoadOutcome(const LoaderTarget& target, const SearchInput& input);

/// One row of the dispatch table.
struct SearchRoute {
  ObjectType objectType;
  std::string_view criterion;
  SearchStep step;
  std::string_view loaderName;  ///< the loader that serves it ("LoadActiveLinksByName", ...)
  SearchLoader& loader;         ///< that loader, held by reference
};

/// Every route, by object type.
std::span<const SearchRoute> SearchRoutes();

/// The route of a criterion of an object type; null when the type does not offer it (SQL
/// Results offers none: its statements run from their own button).
const SearchRoute* FindSearchRoute(ObjectType objectType, std::string_view criterion);

/// How a search ended for the search bar.
enum class SearchEnd {
  Done,      ///< the loader ran (listed, stopped, cancelled, refused or found nothing)
  Failed,    ///< the server refused the search (the person was told); the list is empty
  NoSearch,  ///< no loader runs (SQL Results)
};

/// What a search came to: how it ended, and how many rows it left out because their check
/// failed (the count pane says so).
struct SearchOutcome {
  SearchOutcome(SearchEnd searchEnd = SearchEnd::Done, int unchecked = 0)
      : end(searchEnd), uncheckedRows(unchecked) {}
  bool operator==(SearchEnd other) const { return end == other; }

  SearchEnd end;
  int uncheckedRows;
};

/// The search that last filled a list, kept so that it can run again as it ran.
struct ListSearch {
  const SearchRoute* route = nullptr;  ///< null: the list has had no search
  SearchInput input;
  std::string viewByClause;  ///< the View By clause it ran with
  /// The columns it left unread: hidden when it ran, their cells left empty.
  std::vector<int> unreadColumns;
};

/// The target of a server window's list of one object type: its connection, its active View By
/// clause, and the columns the column preferences show now.
LoaderTarget TargetOf(ServerWindowData& doc, ObjectType objectType);

/// Runs the route's loader on the server window's list of its type.
SearchOutcome RunSearchRoute(const SearchRoute& route, ServerWindowData& doc,
                             const SearchInput& input);

/// The columns of the type's list that its last search left unread and the column preferences
/// show now; none while the list has no rows.
std::vector<int> UnreadShownColumns(const ServerWindowData& doc, ObjectType objectType);

/// Runs the last search of the type's list again as it ran (criterion, text, chosen moment or
/// settings, View By), reading the columns the preferences show now; NoSearch when the list has
/// had none.
SearchOutcome RunSearchAgain(ServerWindowData& doc, ObjectType objectType);

}  // namespace veltrane
