/*
 * Gives each result list its headers at construction, before any loader fills rows, and builds the
 * window title.
 */
#include "serverwindow/server_window_data.h"

#include "serverwindow/result_columns.h"

namespace veltrane {

ServerWindowData::ServerWindowData() {
  for (ObjectType type : kObjectTypes) {
    for (const std::string& header : ResultListHeaders(type)) resultLists[type].AddColumn(header);
  }
}

std::string ServerWindowTitle(const ServerConnection& connection) {
  const std::string user = connection.control.user;
  const std::string server = connection.control.server;
  // One name is enough for the long form: user "Demo" without a server gives "Veltrane Search:
  // [Demo] on []".
  if (user.empty() && server.empty()) return "Veltrane Search";
  return "Veltrane Search: [" + user + "] on [" + server + "]";
}

}  // namespace veltrane
