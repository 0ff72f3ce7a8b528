/*
 * Runs a typed statement unchanged and returns the server's match count, sorting refusals from
 * empty results through failed.
 */
#include "common/ar/user_sql.h"

#include "arapi/ar_operations.h"
#include "common/texts/status_list_text.h"
#include "common/ui_port.h"

namespace veltrane {
namespace {

constexpr int kSilentMessage = 66;

}  // namespace

int ExecuteUserSql(const std::string& statement, arapi::ARValueListList* rows,
                   arapi::ARControlStruct control, arapi::ARStatusList status, bool showErrors,
                   bool* failed) {
  arapi::FreeARValueListList(rows);
  arapi::FreeARStatusList(&status);
  unsigned matches = 0;
  {
    // The inner block ends the busy cursor's life before the dialog can open.
    BusyCursor busy;
    arapi::ARGetListSQL(&control, statement, 0, rows, &matches, &status);
  }
  // Only the first message counts; when it is 66, rows and matches are kept and returned as a
  // success.
  const bool refused = !status.empty() && status.statusList.front().messageNum != kSilentMessage;
  if (failed != nullptr) *failed = refused;
  if (refused) {
    arapi::FreeARValueListList(rows);
    if (showErrors) {
      ShowStatusList(status, statement);
    } else {
      arapi::FreeARStatusList(&status);
    }
    return 0;
  }
  arapi::FreeARStatusList(&status);
  return static_cast<int>(matches);
}

}  // namespace veltrane
