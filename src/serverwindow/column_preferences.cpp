/*
 * Builds, loads, saves and queries the table that decides which result list columns show. The runs
 * per object type are flattened once into the default table, and that order is the table's layout,
 * the file's record order and the basis of the positions ColumnRunOf gives. Loading fills the
 * shared table from the file, with defaults for the positions it could not read. The visibility
 * queries scan that same table, so before a load they report columns as shown. The functions
 * taking a path and a table do the work; those without parameters bind them to the shared table
 * and the data folder.
 */
#include "serverwindow/column_preferences.h"

#include <algorithm>
#include <optional>

#include "arvocab/ar_excerpt.h"
#include "common/messages.h"
#include "common/settings/app_folders.h"
#include "common/settings/archive_codec.h"
#include "common/settings/settings_file.h"
#include "exports/file_replace.h"

namespace veltrane {
namespace {

// The columns of one object type in table order. Their ids count up from firstColumnId, so only
// the first is stored.
struct TypeColumns {
  int objectType;
  int firstColumnId;
  std::vector<const char*> captions;
};

const std::vector<TypeColumns>& DefaultRuns() {
  // The caption counts must add up to kColumnPreferenceCount, because parsing and writing index
  // the flattened table up to that number. Moving a caption changes its position and id, while
  // records in existing files keep the old ones.
  static const std::vector<TypeColumns> runs = {
      {0,
       1,
       {"ID", "Type", "Modified", "Modified By", "Fields", "Views", "Permissions", "Help Text"}},
      {1,
       1,
       {"Order", "Enabled", "Primary Form", "Modified", "Modified By", "Button", "Field",
        "Execute On", "If Actions", "Else Actions", "Run If", "Permissions", "Help Text"}},
      {2,
       1,
       {"Order", "Enabled", "Primary Form", "Modified", "Modified By", "Execute On", "If Actions",
        "Else Actions", "Run If", "Help Text"}},
      {3,
       1,
       {"Enabled", "Primary Form", "Modified", "Modified By", "Time/Interval", "Time Criteria",
        "If Actions", "Else Actions", "Run If", "Help Text"}},
      {4,
       1,
       {"Label", "Primary Form", "Modified", "Modified By", "Description", "Permissions",
        "Help Text"}},
      {5, 1, {"Label", "Primary Form", "Modified", "Modified By", "Description", "Help Text"}},
      {6, 1, {"Label", "Modified", "Modified By", "Description", "Permissions", "Help Text"}},
      {7, 1, {"Label", "Modified", "Modified By", "Description", "Permissions", "Help Text"}},
      {8, 1, {"Label", "Modified", "Modified By", "Description", "Permissions", "Help Text"}},
      {9, 1, {"Type", "Refresh On", "Modified", "Modified By", "Help Text"}},
      {10,
       1,
       {"ID", "Type", "Entry Mode", "QBE Match", "Max Length", "Menu", "Form", "Modified",
        "Modified By", "Permissions", "Help Text"}},
      {11, 1, {"Image Type", "Description", "Modified", "Modified By"}},
      {12,
       0,
       {"Workflow type", "Workflow Name", "Form", "Number", "Type", "Message Text", "Prompt Bar"}},
      {13,
       0,
       {"Workflow type", "Workflow Name", "Enabled", "Form", "Mechanism", "User Name",
        "Notification Text"}},
  };
  return runs;
}

std::string SettingsPath() { return UserDataFolder() + kColumnSettingsFile; }

// Reads the fields in the order ColumnSettingsBytes writes them. A record cut short at any field
// gives nullopt, so a half-read entry does not reach the table.
std::optional<CVeltraneColumns> ReadRecord(ArchiveReader& reader) {
  CVeltraneColumns entry;
  auto caption = reader.ReadString();
  if (!caption) return std::nullopt;
  entry.caption = std::move(*caption);
  for (std::int32_t* field : {&entry.objectType, &entry.columnId, &entry.visible}) {
    const auto value = reader.ReadInt32();
    if (!value) return std::nullopt;
    *field = *value;
  }
  return entry;
}

// A path is shown whole up to a length no path of the data folder reaches.
constexpr std::size_t kPathExcerptLength = 1000;

// The reason is set between the path and a full stop, so it must read as the rest of the sentence
// and bring no full stop of its own.
std::string UnreadableFileMessage(const std::string& path, const std::string& reason) {
  return "The column preferences file \"" + arapi::Excerpt(path, kPathExcerptLength) + "\" " +
         reason + ". The columns keep their default settings.";
}

std::string DamagedFileMessage(const std::string& path, int recordsRead) {
  return "The column preferences file \"" + arapi::Excerpt(path, kPathExcerptLength) +
         "\" is damaged or incomplete: " + std::to_string(recordsRead) + " of " +
         std::to_string(kColumnPreferenceCount) +
         " columns could be read. The other columns keep their default settings.";
}

}  // namespace

// Adds up the lengths of the runs ahead of the type: for type 2, 8 + 13 gives first 21, with count
// 10.
ColumnRun ColumnRunOf(ObjectType objectType) {
  int first = 0;
  for (const TypeColumns& run : DefaultRuns()) {
    const int count = static_cast<int>(run.captions.size());
    if (run.objectType == TypeNumber(objectType)) return {first, count};
    first += count;
  }
  return {};
}

const std::vector<CVeltraneColumns>& DefaultColumnTable() {
  static const std::vector<CVeltraneColumns> table = [] {
    std::vector<CVeltraneColumns> entries;
    for (const TypeColumns& run : DefaultRuns()) {
      int columnId = run.firstColumnId;
      for (const char* caption : run.captions) {
        // Ids restart with each run: type 0 begins with "ID" as 1, while type 12 runs from
        // "Workflow type" as 0 to "Prompt Bar" as 6.
        entries.push_back({caption, run.objectType, columnId++, 1});
      }
    }
    return entries;
  }();
  return table;
}

std::vector<CVeltraneColumns>& ColumnTable() {
  static std::vector<CVeltraneColumns> table;
  return table;
}

std::string ColumnSettingsBytes(const std::vector<CVeltraneColumns>& table) {
  ArchiveWriter writer;
  const auto& defaults = DefaultColumnTable();
  for (int i = 0; i < kColumnPreferenceCount; ++i) {
    // A short table still gives a full file: with 100 entries, positions 100 to 105 come from the
    // defaults.
    const CVeltraneColumns& entry = i < static_cast<int>(table.size()) ? table[i] : defaults[i];
    writer.WriteString(entry.caption);
    writer.WriteInt32(entry.objectType);
    writer.WriteInt32(entry.columnId);
    writer.WriteInt32(entry.visible);
  }
  return writer.Bytes();
}

ColumnSettingsRead ParseColumnSettings(std::string_view bytes) {
  ColumnSettingsRead result;
  // Starting from the full defaults keeps the index below in range and completes a short read:
  // after 40 good records, positions 40 to 105 still hold their defaults.
  result.columns = DefaultColumnTable();
  ArchiveReader reader(bytes);
  while (result.recordsRead < kColumnPreferenceCount) {
    auto entry = ReadRecord(reader);
    if (!entry) break;
    result.columns[result.recordsRead++] = std::move(*entry);
  }
  return result;
}

int LoadColumnSettingsFrom(const std::string& path, std::vector<CVeltraneColumns>& table) {
  const SettingsFileRead file = ReadSettingsFile(path);
  if (file.state == SettingsFileState::Missing) {
    // The result of this write is not passed on: 0 tells the caller that no preferences were read,
    // even when the new file was written.
    ResetColumnSettingsTo(path, table);
    return 0;
  }
  if (file.state == SettingsFileState::Damaged) {
    table = DefaultColumnTable();
    ShowMessage(UnreadableFileMessage(path, file.reason), true);
    return 0;
  }
  ColumnSettingsRead read = ParseColumnSettings(file.bytes);
  // The entries are taken over before the completeness check, so the whole records ahead of the
  // damage stay in use.
  table = std::move(read.columns);
  if (!read.complete()) {
    ShowMessage(DamagedFileMessage(path, read.recordsRead), true);
    return 0;
  }
  return 1;
}

int SaveColumnSettingsTo(const std::string& path, const std::vector<CVeltraneColumns>& table) {
  return ReplaceFile(path, ColumnSettingsBytes(table)) ? 1 : 0;
}

int ResetColumnSettingsTo(const std::string& path, std::vector<CVeltraneColumns>& table) {
  // The table changes before the write, so it holds the defaults even when the write fails.
  table = DefaultColumnTable();
  return SaveColumnSettingsTo(path, table);
}

int LoadColumnSettings() { return LoadColumnSettingsFrom(SettingsPath(), ColumnTable()); }

int SaveColumnSettings() { return SaveColumnSettingsTo(SettingsPath(), ColumnTable()); }

int ResetColumnSettings() { return ResetColumnSettingsTo(SettingsPath(), ColumnTable()); }

int IsColumnVisible(ObjectType objectType, int columnId) {
  const auto& table = ColumnTable();
  const int count = std::min<int>(static_cast<int>(table.size()), kColumnPreferenceCount);
  for (int i = 0; i < count; ++i) {
    if (table[i].objectType == TypeNumber(objectType) && table[i].columnId == columnId) {
      // The flag is returned as stored, and parsing does not limit it to 0 and 1. Test it against
      // 0, as HiddenColumnsOf does.
      return table[i].visible;
    }
  }
  return 1;
}

std::vector<int> HiddenColumnsOf(ObjectType objectType) {
  std::vector<int> hidden;
  std::vector<int> decided;
  const auto& table = ColumnTable();
  const int count = std::min<int>(static_cast<int>(table.size()), kColumnPreferenceCount);
  for (int i = 0; i < count; ++i) {
    if (table[i].objectType != TypeNumber(objectType)) continue;
    // A hand-edited file may repeat a column: its first entry decides, as for IsColumnVisible.
    const int column = table[i].columnId;
    if (std::find(decided.begin(), decided.end(), column) != decided.end()) continue;
    // Noted whatever the flag says: if column 3 is listed first as visible and later as hidden,
    // the later entry is skipped and the column stays shown.
    decided.push_back(column);
    if (table[i].visible == 0) hidden.push_back(column);
  }
  return hidden;
}

}  // namespace veltrane
