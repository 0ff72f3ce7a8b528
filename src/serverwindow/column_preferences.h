#pragma once
// The column preferences: which optional columns of the server window's result lists show.
// One process-wide table of 106 entries, kept in "VLTColumns.ini" in the data folder in the
// framework archive format (see archive_codec.h): per entry the caption, the object type, the
// column id and the visible flag, in table order, nothing else.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/object_type.h"

namespace veltrane {

/// One column preference.
struct CVeltraneColumns {
  std::string caption;          ///< the caption the Column Preferences dialog shows
  std::int32_t objectType = 0;  ///< the ObjectType number of the result list (0 to 13)
  std::int32_t columnId = 0;    ///< the column's index in that list
  std::int32_t visible = 1;     ///< 1 shown, 0 switched off

  bool operator==(const CVeltraneColumns&) const = default;
};

/// The number of entries of the table and of records in the file.
inline constexpr int kColumnPreferenceCount = 106;
/// The file's name inside the data folder.
inline constexpr const char* kColumnSettingsFile = "VLTColumns.ini";

/// The positions of one object type's entries: first position and count (0 and 0 for a type
/// without entries).
struct ColumnRun {
  int first = 0;
  int count = 0;
};
ColumnRun ColumnRunOf(ObjectType objectType);

/// The default table: every entry visible.
const std::vector<CVeltraneColumns>& DefaultColumnTable();

/// The process-wide table: empty until LoadColumnSettings runs, then always 106 entries.
std::vector<CVeltraneColumns>& ColumnTable();

/// The file's bytes for the first 106 positions of table (positions it lacks are taken from the
/// defaults).
std::string ColumnSettingsBytes(const std::vector<CVeltraneColumns>& table);

/// What reading the file's bytes gave: always 106 entries; positions after the records read
/// hold their defaults. Bytes after the 106th record are ignored.
struct ColumnSettingsRead {
  std::vector<CVeltraneColumns> columns;
  int recordsRead = 0;  ///< whole records read before the end or a damaged record
  bool complete() const { return recordsRead == kColumnPreferenceCount; }
};
ColumnSettingsRead ParseColumnSettings(std::string_view bytes);

/// Reads the file at path into table. 1 when all 106 records were read. 0 when the file is
/// missing (the defaults are then made and written) or damaged (an error box says so; the
/// records read are kept and the rest completed from the defaults; the file stays as it is).
/// A folder, a pipe, a device or an unreadable file in its place counts as damaged.
int LoadColumnSettingsFrom(const std::string& path, std::vector<CVeltraneColumns>& table);
/// Writes the first 106 positions of table to path (through a temporary file beside it);
/// 1 when written, 0 when the file cannot be written (nothing is reported).
int SaveColumnSettingsTo(const std::string& path, const std::vector<CVeltraneColumns>& table);
/// Sets table to the defaults and writes it to path; the result of the write.
int ResetColumnSettingsTo(const std::string& path, std::vector<CVeltraneColumns>& table);

/// The same three on ColumnTable() and the data folder's "VLTColumns.ini".
int LoadColumnSettings();
int SaveColumnSettings();
int ResetColumnSettings();

/// The visible flag of the first entry of ColumnTable() for the pair; 1 for a pair the table
/// does not hold (the name columns, SQL Results, any unknown type).
int IsColumnVisible(ObjectType objectType, int columnId);

/// The column ids of the object type that are switched off, in table order: those whose first
/// entry is switched off, as IsColumnVisible answers.
std::vector<int> HiddenColumnsOf(ObjectType objectType);

}  // namespace veltrane
