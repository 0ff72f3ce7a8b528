#pragma once
// What the filter and the escalation lists read beyond their statements' cells, in the same way
// for both kinds: the If and Else action types and the primary forms, and the readable Run If
// of each form and qualification once per search. A search that lists most of the kind's
// objects reads the action types and primary forms of every object at its first block; a
// narrower one reads them for each block of rows, from the same AR tables. Each kind keeps its own
// statements, row record and completion; this reads what they need.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "arvocab/ar_filter_definitions.h"
#include "arvocab/ar_types.h"
#include "loaders/filter_statements.h"
#include "loaders/loader_skeleton.h"
#include "loaders/run_if_cells.h"
#include "loaders/whole_server_lookups.h"

namespace veltrane {

/// What a kind's get-several call returns of the objects named, in their order.
struct WorkflowReply {
  arapi::ARBooleanList exist;
  arapi::ARFilterActionListList ifLists;
  arapi::ARFilterActionListList elseLists;
};

/// Where the look-ups of a kind differ: its columns, its statements and its call.
struct WorkflowLookupKind {
  int idColumn;             ///< of the list statements: the object's id
  int nameColumn;           ///< of the list statements: the object's name
  int formNameColumn;       ///< of the list statements: the mapped form's name
  int qualificationColumn;  ///< of the list statements: the stored Run If
  int primaryFormColumn;    ///< of the list
  int ifActionsColumn;      ///< of the list
  int elseActionsColumn;    ///< of the list
  int runIfColumn;          ///< of the list
  /// The server's formatting of the Run If.
  RunIfCells::Format runIfFormat;
  /// Whether a Run Process action whose command IsDsoCommand shows as "DSO Action".
  bool dsoActions;
  /// The statement of the primary forms of objects by id (rows of id and form name).
  std::string (*primaryFormsStatement)(const std::string& ids);
  /// The get-several call of the objects named into reply, its status released.
  void (*getMultiple)(arapi::ARControlStruct& control, const arapi::ARNameList& names,
                      WorkflowReply& reply);
  /// The statements of the look-ups of every object of the kind at once.
  EveryObjectStatements (*everyObjectStatements)();
};

/// The look-ups of one search of filters or escalations. Each cell has one source however many
/// rows the search lists, so that an object reads alike in every search: the action types come
/// from the action tables (from the definitions only where the server refuses those tables),
/// the primary form from the mapping table. A search that lists most of the kind reads them for
/// every object at its first block; a narrower one, Prepare for each block of rows.
class WorkflowLookups {
 public:
  WorkflowLookups(const LoaderTarget& target, const WorkflowLookupKind& kind);

  /// Whether the If Actions or the Else Actions column shows.
  bool ShowsActions() const;
  void Prepare(const std::vector<SqlRow>& rows);
  /// The primary form of the row's object; empty when it has none or its column is hidden, and
  /// when it could not be read, which counts the object as unread.
  const std::string& PrimaryForm(const SqlRow& row);
  /// The types of the row's If and Else actions into the texts, whose room is reused; empty
  /// when the columns are hidden or the actions could not be read, which counts the object as
  /// unread.
  void ActionTexts(const SqlRow& row, std::string& ifActions, std::string& elseActions);
  /// The objects of which a shown cell could not be read.
  int UnreadObjects() const { return m_unread; }
  /// The readable Run If of the row into text, asked of the server once per form and
  /// qualification in the search; empty when its column is hidden.
  void RunIfTextInto(const SqlRow& row, std::string& text) { m_runIf.TextInto(row, text); }
  /// Told that the row is completed: after the result's last row, what was read is let go.
  void Completed(const SqlRow& row);

 private:
  // The action texts of a row of the prepared block, as its definition gives them.
  struct BlockActions {
    int row = 0;  // the row's place in the result
    std::string ifActions;
    std::string elseActions;
  };

  bool LooksUpAny() const;
  /// False when the server refused a statement.
  bool ReadEveryLookup();
  /// The action types of the statements' rows into m_every; false when the server refused one.
  bool ReadActionTypes(const std::string& actionTypes, const std::string& processActions);
  void ReadBlockActionTypes(const std::vector<SqlRow>& rows, const std::string& ids);
  void ReadActions(const std::vector<SqlRow>& rows);
  void ReadPrimaryForms(const std::string& ids);
  /// Counts the row's object as unread, once however many of its cells are.
  void Unread(const SqlRow& row);

  const LoaderTarget& m_target;
  const WorkflowLookupKind& m_kind;
  ShownColumns m_shown;
  int m_unread = 0;
  int m_lastUnreadRow = -1;
  RunIfCells m_runIf;
  // Whether the action types and primary forms are read for every object at once.
  std::optional<bool> m_lookUpEvery;
  // Whether the server refused the action tables: the definitions give the action types then.
  bool m_actionTablesRefused = false;
  EveryObjectStatements m_statements;
  // the action types and primary forms of every object when read at once; else the action
  // types of the prepared block
  WholeServerLookups m_every;
  bool m_typesRead = false;  // whether the action tables gave the prepared block's types
  std::unordered_map<int, std::string> m_primaryForms;  // of the prepared block, by id
  bool m_blockFormsRead = false;                        // whether the server gave them
  std::vector<BlockActions> m_actions;  // of the prepared block, in its order, from the definitions
  std::vector<std::uint32_t> m_types, m_ifTypes, m_elseTypes;  // of one object, while read
};

}  // namespace veltrane
