#pragma once
// The values of Set Fields, Push Fields and Open Window assignments written as plain text for
// the field reference search: a field the value is read from appears as $id$, literal values
// leave no text.

#include <string>

#include "arvocab/ar_qualifier.h"

namespace veltrane {

/// Appends the assignment to out by its type: a value through AssignValue, a field $id$, a
/// process "$PROCESS$command\n", arithmetic "(left op right)" or " -right", a function
/// "Function(a ,b)", a DDE request through AssignDDE, an SQL or filter API value through
/// AssignSQL and AssignFilterApi; other types append nothing.
void CheckAssignment(const arapi::ARAssignStruct& assignment, std::string& out);

/// "$NULL$" for a null value, "$KEYWORD$" for any keyword, nothing for a literal.
void AssignValue(const arapi::ARValueStruct& value, std::string& out);

/// "$id$" for the field a value is read from; its form and server are not written.
void AssignField(const arapi::ARAssignFieldStruct& field, std::string& out);

/// "$PROCESS$", the command and a newline; nothing when the command is empty.
void AssignProcess(const std::string& command, std::string& out);

/// Each part that is not empty, in this order, as a labelled line ending "<br/>\n": "Command: ",
/// "Item: ", "Path to Program: ", "Server Name: " (the service), "Topic: ".
void AssignDDE(const arapi::ARDDEStruct& dde, std::string& out);

/// "SQL column n" for the column of the SQL result the value is taken from. (Not "$n$": a
/// column number is not a field id, and must not read as the field of that id.)
void AssignSQL(const arapi::ARAssignSQLStruct& sql, std::string& out);

/// "Filter API value n" for the value of the filter API call taken, for the same reason.
void AssignFilterApi(const arapi::ARAssignFilterApiStruct& filterApi, std::string& out);

/// "Function(" the parameters through CheckAssignment separated by " ," then ")".
void AssignFunction(const arapi::ARAssignStruct& function, std::string& out);

/// The text CheckAssignment writes for the assignment.
std::string AssignmentText(const arapi::ARAssignStruct& assignment);

}  // namespace veltrane
