// The framework archive format and the column preferences kept in it ("VLTColumns.ini"): any
// bytes read as far as they hold whole values, a failed read moves nothing, what was read is
// written back byte for byte readable, and the column table read is always complete.

#include <string>
#include <string_view>
#include <vector>

#include "common/settings/archive_codec.h"
#include "fuzz_check.h"
#include "serverwindow/column_preferences.h"

namespace {

using veltrane::fuzz::Check;

// Reads strings and integers in the order the first byte's bits give, until a read fails.
void ArchiveValues(std::string_view bytes) {
  if (bytes.empty()) return;
  const auto order = static_cast<unsigned char>(bytes.front());
  veltrane::ArchiveReader reader(bytes.substr(1));
  veltrane::ArchiveWriter writer;
  std::vector<std::string> strings;
  for (int i = 0;; ++i) {
    const std::size_t before = reader.Position();
    bool read = false;
    if ((order >> (i % 8)) & 1) {
      const auto value = reader.ReadString();
      if (value) {
        writer.WriteString(*value);
        strings.push_back(*value);
      }
      read = value.has_value();
    } else {
      const auto value = reader.ReadInt32();
      if (value) writer.WriteInt32(*value);
      read = value.has_value();
    }
    if (!read) {
      Check(reader.Position() == before, "a failed read leaves the position where it was");
      break;
    }
    Check(reader.Position() > before && reader.Position() <= bytes.size() - 1,
          "a read moves forward within the bytes");
  }
  veltrane::ArchiveReader again(writer.Bytes());
  for (int i = 0, s = 0; !again.AtEnd(); ++i) {
    if ((order >> (i % 8)) & 1) {
      const auto value = again.ReadString();
      Check(value && *value == strings[static_cast<std::size_t>(s++)],
            "a written string reads back as itself");
    } else {
      Check(again.ReadInt32().has_value(), "a written integer reads back");
    }
  }
}

void ColumnSettings(std::string_view bytes) {
  const veltrane::ColumnSettingsRead read = veltrane::ParseColumnSettings(bytes);
  Check(read.columns.size() == static_cast<std::size_t>(veltrane::kColumnPreferenceCount),
        "the column table is always complete");
  Check(read.recordsRead >= 0 && read.recordsRead <= veltrane::kColumnPreferenceCount,
        "the records read are counted within the table");
  const veltrane::ColumnSettingsRead again =
      veltrane::ParseColumnSettings(veltrane::ColumnSettingsBytes(read.columns));
  Check(again.complete() && again.columns == read.columns,
        "the table read is written back readable as itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ArchiveValues(bytes);
  ColumnSettings(bytes);
  return 0;
}
