/*
 * Reads a server for its callers: statements, groups, formatted qualifications and field labels.
 * Both RunSQL overloads go through the RunSQLInto template, where the row type picks the
 * GetListSQL and FreeRows overloads, and the two format routines share RunFormatCommand. Messages
 * are shown, copied into a SqlOutcome or dropped, depending on the routine. GetFieldLabel itself
 * uses RunSQL, with errors off, to find a form's default view.
 */
#include "common/ar/ar_access.h"

#include "arapi/ar_operations.h"
#include "arvocab/ar_quoting.h"
#include "common/ar/sql_cells.h"
#include "common/ar/sql_text.h"
#include "common/texts/status_list_text.h"

namespace veltrane {
namespace {

constexpr int kSilentMessage = 66;

// The message and the server's own reason for it (the missing table, the locked file), which
// the appended text carries.
std::string FirstMessage(const arapi::ARStatusList& status) {
  if (status.empty()) return {};
  const arapi::ARStatusStruct& first = status.statusList.front();
  // A message without text still yields something to show, such as "error 302" for number 302.
  std::string text = first.messageText.value_or("error " + std::to_string(first.messageNum));
  if (first.appendedText && !first.appendedText->empty()) text += " (" + *first.appendedText + ")";
  return text;
}

// The call's result, return status and messages are all dropped, so a caller can judge the outcome
// only by the text that comes back.
std::string RunFormatCommand(arapi::ARControlStruct control, const std::string& command) {
  int returnStatus = 0;
  std::string reply;
  arapi::ARStatusList status;
  arapi::ARExecuteProcess(&control, command, &returnStatus, &reply, &status);
  arapi::FreeARStatusList(&status);
  std::string text;
  text.reserve(reply.size());
  for (std::size_t i = 0; i < reply.size(); ++i) {
    text += reply[i];
    // The "$" is already copied, so only the backslash after it is skipped: "$\Status$" becomes
    // "$Status$". A "$" at the very end has no next character to look at and stays as it is.
    if (reply[i] == '$' && i + 1 < reply.size() && reply[i + 1] == '\\') ++i;
  }
  return text;
}

}  // namespace

namespace {

void FreeRows(arapi::ARValueListList* rows) { arapi::FreeARValueListList(rows); }
void FreeRows(arapi::ARSqlRows* rows) { arapi::FreeARSqlRows(rows); }

int GetListSQL(arapi::ARControlStruct& control, const std::string& sql,
               arapi::ARValueListList* rows, arapi::ARStatusList& status) {
  return arapi::ARGetListSQL(&control, sql, 0, rows, nullptr, &status);
}

int GetListSQL(arapi::ARControlStruct& control, const std::string& sql, arapi::ARSqlRows* rows,
               arapi::ARStatusList& status) {
  return arapi::ARGetListSQLRows(&control, sql, 0, rows, nullptr, &status);
}

// The return value alone does not prove success: with showErrors off a refused statement also
// returns 1. Callers that must tell a refusal from an empty result need to pass outcome.
template <typename Rows>
int RunSQLInto(const std::string& sql, Rows* rows, arapi::ARControlStruct& control,
               arapi::ARStatusList& status, bool showErrors, SqlOutcome* outcome) {
  // Stands in for the result when the caller passes null for rows, so the calls below always have
  // a target.
  Rows ignored;
  Rows* target = rows != nullptr ? rows : &ignored;
  FreeRows(target);
  arapi::FreeARStatusList(&status);
  GetListSQL(control, sql, target, status);
  // Only the first message decides: a list that starts with 66 counts as silent whatever follows
  // it, and its rows are kept.
  const bool silent = status.empty() || status.statusList.front().messageNum == kSilentMessage;
  if (outcome != nullptr) {
    outcome->failed = !silent;
    // The text is copied out here because the status is shown or freed further down.
    outcome->message = silent ? std::string() : FirstMessage(status);
  }
  // Drops whatever rows came with a refusal, also when no dialog is shown, so that callers testing
  // for empty rows see none.
  if (!silent) FreeRows(target);
  if (showErrors && !silent) {
    ShowStatusList(status, sql);
    return 0;
  }
  arapi::FreeARStatusList(&status);
  return 1;
}

}  // namespace

int RunSQL(const std::string& sql, arapi::ARValueListList* rows, arapi::ARControlStruct control,
           arapi::ARStatusList status, bool showErrors, SqlOutcome* outcome) {
  return RunSQLInto(sql, rows, control, status, showErrors, outcome);
}

int RunSQL(const std::string& sql, arapi::ARSqlRows* rows, arapi::ARControlStruct control,
           arapi::ARStatusList status, bool showErrors, SqlOutcome* outcome) {
  return RunSQLInto(sql, rows, control, status, showErrors, outcome);
}

// The messages are freed unread; the returned result is the caller's only sign of a failure.
int GetGroupList(arapi::ARControlStruct control, arapi::ARGroupInfoList* groups) {
  arapi::ARStatusList status;
  const int result = arapi::ARGetListGroup(&control, nullptr, nullptr, groups, &status);
  arapi::FreeARStatusList(&status);
  return result;
}

// The form name is quoted as a process argument, while the qualification goes in unchanged as the
// rest of the command and so must already be in its encoded form.
std::string FormatQualification(arapi::ARControlStruct control, const std::string& form,
                                const std::string& encodedQualification) {
  return RunFormatCommand(control, "Application-Format-Qual " + arapi::QuoteProcessArgument(form) +
                                       " " + encodedQualification);
}

std::string FormatFilterQualification(arapi::ARControlStruct control, const std::string& form,
                                      const std::string& encodedQualification) {
  return RunFormatCommand(control, "Application-Format-Qual-Filter " +
                                       arapi::QuoteProcessArgument(form) + " " +
                                       encodedQualification);
}

std::string GetFieldLabel(const arapi::ARDisplayInstanceList& displayInstances, int viewId,
                          const std::string& form, arapi::ARControlStruct control,
                          arapi::ARStatusList status) {
  if (viewId == 0) {
    arapi::ARValueListList rows;
    RunSQL(
        "SELECT a.vuiId FROM vui a, arschema b WHERE a.schemaId = b.schemaId AND a.vuiName = "
        "b.defaultVui AND b.name = '" +
            SqlQuoted(form) + "'",
        &rows, control, status, false);
    // With errors off RunSQL returns 1 even for a refusal, so the row count is what is tested; an
    // unknown form and a refused statement both end here with an empty label.
    if (rows.numItems() == 0) return {};
    viewId = GetSQLInt(0, 0, rows);
  }
  for (const arapi::ARDisplayInstanceStruct& instance : displayInstances.dInstanceList) {
    if (static_cast<int>(instance.vui) != viewId) continue;
    for (const arapi::ARPropStruct& prop : instance.props.props) {
      if (prop.prop == arapi::AR_DPROP_LABEL && !prop.value.charVal.empty()) {
        return prop.value.charVal;
      }
    }
    // Only the first instance for the view is searched: when it has no label, or an empty one, the
    // result is empty rather than the label of another view.
    break;
  }
  return {};
}

}  // namespace veltrane
