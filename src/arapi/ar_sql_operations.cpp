// ARInitialization, ARSetServerPort, ARGetListSQL (and its compact form) and ARGetListGroup.

#include "arapi/ar_operations.h"
#include "arapi/server_session.h"
#include "arserver/direct_sql.h"
#include "arvocab/ar_errors.h"

namespace arapi {

int ARInitialization(ARControlStruct*, ARStatusList* status) {
  FreeARStatusList(status);
  return AR_RETURN_OK;
}

int ARSetServerPort(ARControlStruct* control, const char*, int port, int, ARStatusList* status) {
  FreeARStatusList(status);
  // Port 0 passes: SetControlPort then leaves the reserved block zeroed, ControlPort reads it back
  // as 0, and OpenServerSession skips its port comparison.
  if (control == nullptr || port < 0 || port > 65535) {
    AddARError(status, ARError::BadArgument, "a port is a number from 0 to 65535");
    return AR_RETURN_ERROR;
  }
  // The port is only noted in the control record. A wrong one shows up later, as a Network error
  // from the first call that opens a session with it.
  SetControlPort(*control, port);
  return AR_RETURN_OK;
}

namespace {

// Shared by both forms of the call, with Rows either ARValueListList or ARSqlRows. The caller must
// clear the status and the rows first, since only the count is reset here.
template <typename Rows>
int GetListSQL(ARControlStruct* control, const std::string& sqlCommand, unsigned maxRetrieve,
               Rows* rows, unsigned* numMatches, ARStatusList* status) {
  // Reset before the login, so a refused call reports 0 matches and not the count of an earlier
  // one.
  if (numMatches != nullptr) *numMatches = 0;
  // SqlNotAllowed is reported only for a user who logged in but is no administrator; a failed
  // login keeps its own error.
  auto session = OpenAdministratorSession(control, status, ARError::SqlNotAllowed);
  if (!session) return AR_RETURN_ERROR;
  if (!arserver::RunDirectSql(session->Db(), sqlCommand, maxRetrieve, rows, numMatches, status,
                              session->store.SqlLimits())) {
    return AR_RETURN_ERROR;
  }
  return AR_RETURN_OK;
}

}  // namespace

int ARGetListSQL(ARControlStruct* control, const std::string& sqlCommand, unsigned maxRetrieve,
                 ARValueListList* valueListList, unsigned* numMatches, ARStatusList* status) {
  FreeARStatusList(status);
  FreeARValueListList(valueListList);
  return GetListSQL(control, sqlCommand, maxRetrieve, valueListList, numMatches, status);
}

int ARGetListSQLRows(ARControlStruct* control, const std::string& sqlCommand, unsigned maxRetrieve,
                     ARSqlRows* rows, unsigned* numMatches, ARStatusList* status) {
  FreeARStatusList(status);
  FreeARSqlRows(rows);
  const int result = GetListSQL(control, sqlCommand, maxRetrieve, rows, numMatches, status);
  // The rows are read once and not added to: the room their last chunk has left goes back.
  if (result == AR_RETURN_OK && rows != nullptr) rows->ShrinkToFit();
  return result;
}

// Needs a login but no administrator, unlike the SQL calls. The two unnamed strings are not read.
int ARGetListGroup(ARControlStruct* control, const char*, const char*, ARGroupInfoList* groupList,
                   ARStatusList* status) {
  FreeARStatusList(status);
  FreeARGroupInfoList(groupList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  // With a null list the call still checks the login and succeeds, but the groups are not queried.
  if (groupList != nullptr) groupList->groupList = arserver::ListGroups(session->Db());
  return AR_RETURN_OK;
}

}  // namespace arapi
