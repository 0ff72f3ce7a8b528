#pragma once
// What the views, dialogs and loaders of one server window share: its connection, the result
// list of each object type, the object type chosen in the tree, the View By restriction, the
// match count of the last SQL command and the last clicked cell of a result list. The window's
// document holds it; the window's list controls only show its lists.

#include <array>
#include <string>
#include <vector>

#include "common/ar/server_connection.h"
#include "common/list/list_model.h"
#include "serverwindow/object_types.h"
#include "serverwindow/result_commands.h"
#include "serverwindow/search_routes.h"
#include "serverwindow/server_reads.h"

namespace veltrane {

struct ServerWindowData {
  /// Every list gets its column headers (types 0 to 13; SQL Results and the root's list none).
  ServerWindowData();

  /// The result list of each object type 0 to 15.
  ByType<ListModel> resultLists;
  ServerConnection connection;
  ObjectType currentType = ObjectType::Forms;  ///< the type chosen in the tree
  std::string activeViewByClause;              ///< what the loaders append; empty: no restriction
  std::string viewByClause;                    ///< built by the last OK of the View By dialog
  std::vector<std::string> viewByForms;        ///< the forms of that OK, in list order
  int sqlMatchCount = 0;                       ///< rows matched by the last SQL command
  /// Per type, the objects listed by its last search whose definition could not be read for a
  /// column (their cells are empty); the count pane says so.
  ByType<int> unreadObjects{};
  /// Per type, the search that last filled its list.
  ByType<ListSearch> lastSearches;
  int lastRow = -1;                          ///< result-list row last double- or right-clicked
  int lastColumn = 0;                        ///< result-list column last right-clicked
  ServerReads reads = DefaultServerReads();  ///< the View By form list and Count
  ResultCommandHandlers commands;            ///< the menu commands other parts carry out
};

/// The title of a server window: "Veltrane Search: [user] on [server]" with the names as the
/// control record holds them; "Veltrane Search" before a login filled it.
std::string ServerWindowTitle(const ServerConnection& connection);

}  // namespace veltrane
