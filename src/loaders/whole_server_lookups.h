#pragma once
// What a search that lists most of a kind's objects reads for every object of the server at
// once, in one statement each, instead of looking up each block of its rows: the type of every
// action and the primary form of every object. Active links, filters and escalations read them
// alike; each kind gives its own statements.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "loaders/id_keyed_texts.h"
#include "loaders/id_positions.h"
#include "loaders/loader_skeleton.h"

namespace veltrane {

/// What one action type cell of an action types statement holds beside the action's index.
inline constexpr int kActionTypeSpan = 32;

/// The type of every action in the action tables: rows of the object's id (idColumn) and the
/// action index (the Else actions from arapi::kFirstElseActionIndex on) times kActionTypeSpan
/// plus the table's type, in no particular order. A table of each type code (below
/// kActionTypeSpan); condition, when not empty, restricts the rows of every table ("WHERE ...").
std::string ActionTypesStatement(std::span<const std::pair<std::uint32_t, std::string_view>> tables,
                                 std::string_view idColumn, std::string_view condition = {});

/// Every form of the server: a row of its id and its name.
std::string FormNamesStatement();

class WholeServerLookups {
 public:
  explicit WholeServerLookups(const LoaderTarget& target);

  /// Whether a search of that many result rows lists at least half of the kind's objects
  /// (countStatement: their number in one cell) and more rows than one block: the look-ups of
  /// one block cost no more than those of every object. Asks the server at most once; false
  /// when the count cannot be read.
  bool ListsMost(int resultRows, const std::string& countStatement) const;

  /// Reads the action types of the statement's rows (see ActionTypesStatement); false when the
  /// server refused the statement.
  bool ReadActionTypes(const std::string& statement);
  /// Adds the type of one action, for the actions whose type the kind decides from more than
  /// their table.
  void AddActionType(int id, int index, std::uint32_t type);
  /// Makes the action types read and added so far findable; call it after the last of them.
  void IndexActionTypes();
  /// The types of the object's If and Else actions, each in their order (empty for none).
  void ActionTypes(int id, std::vector<std::uint32_t>& ifTypes,
                   std::vector<std::uint32_t>& elseTypes) const;

  /// Reads the primary form of every object (idsStatement: rows of the object's id and the id
  /// of the form at its mapping position 0) and the names of the forms; false when the server
  /// refused a statement.
  bool ReadPrimaryForms(const std::string& idsStatement);
  /// The name of the object's primary form; empty when it has none.
  const std::string& PrimaryForm(int id) const;

  /// Lets go of everything read: nothing is asked for after the search's last row.
  void LetGo();

 private:
  const LoaderTarget& m_target;
  // of every object: its id, the action's index and type in one key, sorted, with where each
  // id stands
  std::vector<std::uint64_t> m_actionTypes;
  IdPositions m_actionTypesAt;
  // of every object: its id and its form's id, by id, with where each id stands; and the
  // names of the forms by id, which are far fewer
  std::vector<std::pair<int, int>> m_primaryFormIds;
  IdPositions m_primaryFormAt;
  IdKeyedTexts m_formNames;
};

}  // namespace veltrane
