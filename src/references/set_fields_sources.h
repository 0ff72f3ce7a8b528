#pragma once
// Where the values of a Set Fields action come from: the form read (or the current screen, or
// an SQL command), the server, and the qualification that selects the entry read.

#include <string>

#include "arvocab/ar_actions.h"
#include "arvocab/ar_qualifier.h"

namespace veltrane {

/// The source of a Set Fields action's values, as the writers below leave it.
struct SetFieldsSource {
  std::string sourceForm;     ///< the form read; the current form for the current screen;
                              ///< "_SQL_" for an SQL command
  std::string sourceLabel;    ///< the form read, "CURRENT SCREEN" or "SQL"
  std::string server;         ///< the server of the field read, or "@"
  std::string qualification;  ///< the rendered qualification or the SQL command, each followed
                              ///< by a newline; empty when there is none
  bool operator==(const SetFieldsSource&) const = default;
};

/// For one field assignment (type 2): replaces the source with the form it reads ("*", "@" or
/// an empty form name stand for the current screen, which is currentForm), its server and its
/// qualification through RenderQualifier.
void SetFieldsCheckAssignment(const arapi::ARAssignStruct& assignment,
                              const std::string& currentForm, SetFieldsSource& source);

/// For an assignment of any type: a field as SetFieldsCheckAssignment; a process or DDE value
/// gives the current screen; an SQL value gives "_SQL_", "SQL" and its command; arithmetic and
/// functions look at each operand in order, the last field, process, DDE or SQL operand
/// deciding; a literal gives the current screen only when no source was found before.
void SetFieldsCheckAssignmentEx(const arapi::ARAssignStruct& assignment,
                                const std::string& currentForm, SetFieldsSource& source);

/// For a whole Set Fields action: the last item that assigns a field decides; only when no
/// item assigns a field, every item goes through SetFieldsCheckAssignmentEx in order. An empty
/// action leaves the source as it was.
void CheckFieldAssignments(const arapi::ARSetFieldsActionStruct& action,
                           const std::string& currentForm, SetFieldsSource& source);

}  // namespace veltrane
