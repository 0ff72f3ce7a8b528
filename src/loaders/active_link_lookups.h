#pragma once
// What the active link list needs beyond its statement's cells: the permitted groups, the
// primary form, the action types, the readable Run If and the control and focus field names,
// and the completion of a statement row into the list's record.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "arvocab/ar_actions.h"
#include "arvocab/ar_types.h"
#include "loaders/active_link_loaders.h"
#include "loaders/group_list_cache.h"
#include "loaders/id_keyed_texts.h"
#include "loaders/loader_skeleton.h"
#include "loaders/run_if_cells.h"
#include "loaders/whole_server_lookups.h"

namespace veltrane {

/// The names of the groups permitted to run the active link, joined by "; ". Reads the
/// server's group list anew. Empty when there is none, none matches, or a call failed.
std::string GetActiveLinkPermissions(arapi::ARControlStruct control, const std::string& name);

/// The name of the form at mapping position 0 of the active link with the id (decimal text);
/// empty when there is none or the statement failed (silently).
std::string GetActiveLinkPrimaryForm(arapi::ARControlStruct control, arapi::ARStatusList status,
                                     const std::string& actlinkId);

/// How a row's enable cell reads as "Yes".
enum class EnabledRule {
  NumberIsOne,  ///< the cell's number is 1
  TextIsOne,    ///< the cell's text is exactly "1" (the execute-on search)
};

/// Completes the rows of one search into records. The group list, each control or focus
/// field's name and each readable qualification are read once for the whole search; the
/// primary forms, action types and permissions of a block of rows in one statement or call
/// each (Prepare), or of every active link at once when the search lists most of them. Each
/// cell has one source however many rows the search lists: the primary form and the field
/// names come from the mapping and field tables, the action types from the action tables
/// (from the definitions only where the server refuses those tables), the permissions from the
/// definitions.
class ActiveLinkCompletion {
 public:
  explicit ActiveLinkCompletion(const LoaderTarget& target,
                                EnabledRule enabledRule = EnabledRule::NumberIsOne);

  /// Reads the primary forms and the permissions and actions of the rows' active links, as far
  /// as their columns show.
  void Prepare(const std::vector<SqlRow>& rows);
  /// Completes the row into the record, whose texts' room serves again.
  void Complete(const SqlRow& row, CActivelink& record);
  /// The active links completed of which a shown cell could not be read (it is empty).
  int UnreadObjects() const { return m_unread; }

 private:
  // The texts of a row's definition columns; the definitions themselves are let go at once.
  struct DefinitionTexts {
    int row = 0;        // the row's place in the result
    bool read = false;  // whether the server gave the definition
    std::string permissions;
    std::string ifActions;
    std::string elseActions;
  };

  void LetGoOfEveryRead();
  /// Lets go of what a refused read of every active link had read before it was refused.
  void LetGoOfEveryActiveLink();
  /// Whether a shown column needs the primary forms, field names, action types or permissions.
  bool LooksUpAny() const;
  bool ShowsActions() const;
  /// Whether the prepared block's actions come from the definitions.
  bool ActionsFromDefinitions() const;
  void ReadBlockLookups(const std::vector<SqlRow>& rows);
  /// False when the server refused a statement.
  bool ReadEveryLookup();
  bool ReadEveryFieldName();
  const std::string& PrimaryForm(const SqlRow& row);
  /// False when the server refused the call.
  bool ReadEveryPermission();
  /// The permission text of the active link of that name, read with every one; none when the
  /// server did not give its definition.
  const std::string* EveryPermission(std::string_view name);
  /// False when the server refused the statement.
  bool ReadLookups(const std::string& ids);
  void ReadPrimaryForms(const std::string& ids);
  void ReadBlockActionTypes(const std::vector<SqlRow>& rows);
  void ReadDefinitions(const std::vector<SqlRow>& rows);
  /// The If and Else action texts of the active link from the action types read.
  void ReadActionTexts(int actlinkId, std::string& ifActions, std::string& elseActions);
  void FillDefinitionParts(const SqlRow& row, CActivelink& record);
  const std::string& ExecuteOnText(std::uint32_t executeMask, int controlField);
  /// The field's name on the form, "~~Possible Orphan" when the form has no such field; empty
  /// when it could not be read, which counts the row's active link as unread.
  const std::string& FieldName(int fieldId, int schemaId, const SqlRow& row);
  /// Counts the row's active link as unread, once however many of its cells are.
  void Unread(const SqlRow& row);

  const LoaderTarget& m_target;
  EnabledRule m_enabledRule;
  ShownColumns m_shown;
  GroupListCache m_groups;
  // by form id and field id (FieldKey), as read for the blocks and one by one
  std::unordered_map<std::uint64_t, std::string> m_fieldNames;
  IdKeyedTexts m_everyFieldName;  // by form id and field id, as read for every active link
  RunIfCells m_runIf;
  std::string m_nameRoom;  // for a name cell that holds no text
  // by execute mask and whether a control field is set
  std::unordered_map<std::uint64_t, std::string> m_executeOnTexts;
  // Whether the primary forms, field names and action types are read for every active link at
  // once.
  std::optional<bool> m_lookUpEvery;
  // Whether the server refused the action tables: the definitions give the action types then.
  bool m_actionTablesRefused = false;
  std::unordered_map<int, std::string> m_primaryForms;  // of the prepared block, by id
  bool m_blockFormsRead = false;                        // whether the server gave them
  // the primary forms and action types of every active link, when read at once; else the
  // action types of the prepared block
  WholeServerLookups m_every;
  bool m_typesRead = false;  // whether the action tables gave the prepared block's types
  std::vector<DefinitionTexts> m_definitions;         // of the prepared block, in its order
  std::vector<std::uint32_t> m_ifTypes, m_elseTypes;  // of one active link, while read
  // of every active link: its name and the place of its text among the distinct ones, by name
  std::vector<std::pair<std::string, std::size_t>> m_permissionOf;
  std::size_t m_permissionAt = 0;  // where the next row's name is looked for first
  std::vector<std::string> m_permissionTexts;
  int m_unread = 0;
  int m_lastUnreadRow = -1;
};

/// The text of a control or focus field that is not on the active link's form.
inline constexpr const char* kPossibleOrphan = "~~Possible Orphan";

}  // namespace veltrane
