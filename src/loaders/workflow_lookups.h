#pragma once
// What the filter and the escalation lists read beyond their statements' cells, in the same way
// for both kinds: the If and Else actions and the primary forms of a block of rows, and the
// readable Run If of each form and qualification once per search. Each kind keeps its own
// statements, row record and completion; this reads what they need.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "arvocab/ar_filter_definitions.h"
#include "arvocab/ar_types.h"
#include "loaders/loader_skeleton.h"
#include "loaders/lookup_cells.h"
#include "loaders/qualification_texts.h"

namespace veltrane {

/// What a kind's get-several call returns of the objects named, in their order.
struct WorkflowReply {
  arapi::ARBooleanList exist;
  arapi::ARNameListList forms;  ///< each object's forms, its primary form first
  arapi::ARFilterActionListList ifLists;
  arapi::ARFilterActionListList elseLists;
};

/// Where the look-ups of a kind differ: its columns, its primary form statement and its call.
struct WorkflowLookupKind {
  int idColumn;           ///< of the list statements: the object's id
  int nameColumn;         ///< of the list statements: the object's name
  int primaryFormColumn;  ///< of the list
  int ifActionsColumn;    ///< of the list
  int elseActionsColumn;  ///< of the list
  /// The statement of the primary forms of objects by id (rows of id and form name).
  std::string (*primaryFormsStatement)(const std::string& ids);
  /// The get-several call of the objects named into reply, its status released.
  void (*getMultiple)(arapi::ARControlStruct& control, const arapi::ARNameList& names,
                      WorkflowReply& reply);
};

/// The If and Else actions of one object.
struct WorkflowActions {
  arapi::ARFilterActionList ifActions;
  arapi::ARFilterActionList elseActions;
};

/// The look-ups of one search of filters or escalations. Prepare reads a block of rows' actions
/// in one get call when an action column shows, and takes their primary forms from the same
/// reply; only the primary forms it did not bring (or all, when no action column shows) are
/// read by the kind's statement, in one go for the block.
class WorkflowLookups {
 public:
  WorkflowLookups(const LoaderTarget& target, const WorkflowLookupKind& kind);

  /// Whether the If Actions or the Else Actions column shows.
  bool ShowsActions() const;
  void Prepare(const std::vector<SqlRow>& rows);
  /// The primary form of the object with the id, of the prepared block; empty when it has none
  /// or its column is hidden.
  const std::string& PrimaryForm(const std::string& id) const;
  /// The actions of the object named, of the prepared block; null when they could not be read,
  /// which counts the object as unread.
  const WorkflowActions* Actions(const std::string& name);
  /// The objects whose actions could not be read.
  int UnreadObjects() const { return m_unread; }
  /// The readable Run If of the qualification on the form, asked of the server (format) once
  /// per form and qualification in the search.
  template <typename Format>
  const std::string& RunIfText(std::string_view form, std::string_view qualification,
                               Format format);

 private:
  void ReadActions(const std::vector<SqlRow>& rows);
  void ReadPrimaryForms(const std::vector<SqlRow>& rows);

  const LoaderTarget& m_target;
  const WorkflowLookupKind& m_kind;
  ShownColumns m_shown;
  int m_unread = 0;
  QualificationTexts m_runIfTexts;
  std::unordered_map<std::string, std::string> m_primaryForms;  // of the prepared block, by id
  std::unordered_map<std::string, WorkflowActions> m_actions;   // of the prepared block, by name
};

template <typename Format>
const std::string& WorkflowLookups::RunIfText(std::string_view form,
                                              std::string_view qualification, Format format) {
  return m_runIfTexts.Get(form, qualification, [&] {
    m_target.Count(&LoaderCounts::qualifications);
    return format(m_target.control, std::string(form), std::string(qualification));
  });
}

}  // namespace veltrane
