#pragma once
// The thin layer every window uses to read a server: direct SQL with the server's messages
// shown in the "Status List" dialog, the group list, the server's readable text of encoded
// qualifications, and a field's label in a view.
//
// Every routine takes the control record (and a status list) by value and hands the API its
// own copy, as each window's calls must not share one.

#include <string>

#include "arvocab/ar_sql_rows.h"
#include "arvocab/ar_types.h"

namespace veltrane {

/// What became of a statement, for callers that must not read a failure as an answer.
struct SqlOutcome {
  bool failed = false;  ///< the server refused the statement (a message 66 is not a failure)
  std::string message;  ///< when it failed: the first message, its appended reason in brackets
};

/// Runs one statement with no row limit into rows (emptied first). Returns 0 only after the
/// "Status List" dialog was shown (showErrors set and the server sent a message whose first
/// number is not 66), otherwise 1; a failure with showErrors off is silent but leaves rows empty
/// and, when outcome is given, reports failed. Statements have no length limit.
int RunSQL(const std::string& sql, arapi::ARValueListList* rows, arapi::ARControlStruct control,
           arapi::ARStatusList status, bool showErrors, SqlOutcome* outcome = nullptr);
/// The same with the rows in their compact form, for the searches that read many rows once.
int RunSQL(const std::string& sql, arapi::ARSqlRows* rows, arapi::ARControlStruct control,
           arapi::ARStatusList status, bool showErrors, SqlOutcome* outcome = nullptr);

/// Every group of the server into groups; returns the API's result (AR_RETURN_OK on success).
int GetGroupList(arapi::ARControlStruct control, arapi::ARGroupInfoList* groups);

/// The qualification as the server writes it for a person ("Application-Format-Qual"), each
/// "$\" of the reply turned into "$"; empty text when the server gives none or fails.
std::string FormatQualification(arapi::ARControlStruct control, const std::string& form,
                                const std::string& encodedQualification);

/// The same for filters ("Application-Format-Qual-Filter"), which may name transaction and
/// database values.
std::string FormatFilterQualification(arapi::ARControlStruct control, const std::string& form,
                                      const std::string& encodedQualification);

/// The label of a field in a view of form (view 0: the form's default view), from the field's
/// display instances; empty text when the view or the label is not there.
std::string GetFieldLabel(const arapi::ARDisplayInstanceList& displayInstances, int viewId,
                          const std::string& form, arapi::ARControlStruct control,
                          arapi::ARStatusList status);

}  // namespace veltrane
