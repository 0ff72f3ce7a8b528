#pragma once
// The checklist of the Field References window: the 26 kinds of place a field can be named in,
// which the person ticks before a search, and the switches a search reads from the ticks.

#include <array>
#include <cstddef>

namespace veltrane {

inline constexpr std::size_t kChecklistRowCount = 26;

/// One row: "Item to Search" and "Object Type".
struct ChecklistRow {
  const char* item;
  const char* objectType;
};

/// The rows in their order ("Trigger/Run If" of active links first, the menus last).
const std::array<ChecklistRow, kChecklistRowCount>& ChecklistRows();

/// The rows the person ticked, by row number.
using FieldRefChecks = std::array<bool, kChecklistRowCount>;

/// The rows of the checklist by what they search.
namespace checklist {
inline constexpr int kActiveLinkRunIf = 0;
inline constexpr int kActiveLinkChangeFields = 1;
inline constexpr int kActiveLinkDde = 2;
inline constexpr int kActiveLinkDirectSql = 3;
inline constexpr int kActiveLinkGoto = 4;
inline constexpr int kActiveLinkMessage = 5;
inline constexpr int kActiveLinkOpenWindow = 6;
inline constexpr int kActiveLinkPushFields = 7;
inline constexpr int kActiveLinkRunProcess = 8;
inline constexpr int kActiveLinkSetFields = 9;
inline constexpr int kActiveLinkRunMacro = 10;
inline constexpr int kFilterRunIf = 11;
inline constexpr int kFilterNotify = 12;
inline constexpr int kFilterPushFields = 13;
inline constexpr int kFilterGoto = 14;
inline constexpr int kFilterDirectSql = 15;
inline constexpr int kFilterMessage = 16;
inline constexpr int kFilterRunProcess = 17;
inline constexpr int kFilterSetFields = 18;
inline constexpr int kEscalationRunIf = 19;
inline constexpr int kEscalationDirectSql = 20;
inline constexpr int kEscalationNotify = 21;
inline constexpr int kEscalationPushFields = 22;
inline constexpr int kEscalationRunProcess = 23;
inline constexpr int kEscalationSetFields = 24;
inline constexpr int kMenus = 25;
}  // namespace checklist

/// The note above the checklist.
inline constexpr const char* kChecklistNote =
    "NOTE: Set/Push Fields and Open Window actions require ALL workflow on the server to be "
    "searched. Uncheck items to reduce search time.";

/// What a search reads, from the ticked rows.
struct FieldRefSearchOptions {
  bool activeLinkRunIf = false;    ///< row 0
  bool filterRunIf = false;        ///< row 11
  bool escalationRunIf = false;    ///< row 19
  bool menus = false;              ///< row 25
  bool foreignWorkflow = false;    ///< rows 6, 7, 9, 13, 18, 22, 24: the other forms' workflow
  bool activeLinkActions = false;  ///< rows 1 to 10
  bool filterActions = false;      ///< rows 12 to 18
  bool escalationActions = false;  ///< rows 20 to 24
  bool operator==(const FieldRefSearchOptions&) const = default;
};

FieldRefSearchOptions GetSearchOptions(const FieldRefChecks& checks);

/// Whether any row is ticked: a search with none would look nowhere.
bool AnyTicked(const FieldRefChecks& checks);

/// What Search says when no row is ticked, instead of searching.
inline constexpr const char* kNothingTickedText =
    "No place to search is ticked. Tick the places to search in the list (or right-click it "
    "and choose \"Check All\"), then press Search.";

}  // namespace veltrane
