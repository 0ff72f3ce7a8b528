/*
 * Converts the export options to and from the bytes of their file, and loads and saves that file.
 * Writing and parsing both follow kFileOrder and then take the title and the sub title, so the two
 * must change together. Parsing reports how far it got, and loading turns that into a return code
 * and, for a bad file, a message.
 */
#include "htmldoc/html_settings.h"

#include <array>

#include "common/messages.h"
#include "common/settings/app_folders.h"
#include "common/settings/archive_codec.h"
#include "common/settings/settings_file.h"
#include "exports/file_replace.h"

namespace veltrane {
namespace {

// The switches in file order: the nine object rows of the options dialog (web services before
// menus), then the three layout rows.
using SwitchMember = std::int32_t HtmlSettings::*;
// The bytes carry no names for the values, so a changed order would load old files into the wrong
// switches without an error. This order differs from the declaration order in HtmlSettings.
constexpr std::array<SwitchMember, 12> kFileOrder = {&HtmlSettings::forms,
                                                     &HtmlSettings::activeLinks,
                                                     &HtmlSettings::filters,
                                                     &HtmlSettings::escalations,
                                                     &HtmlSettings::activeLinkGuides,
                                                     &HtmlSettings::filterGuides,
                                                     &HtmlSettings::webServices,
                                                     &HtmlSettings::menus,
                                                     &HtmlSettings::fields,
                                                     &HtmlSettings::includeBanner,
                                                     &HtmlSettings::includeSummary,
                                                     &HtmlSettings::summaryBeforeNavigation};

std::string DamagedFileMessage(const std::string& path) {
  return "The HTML export options file \"" + path +
         "\" is damaged or incomplete. The options it could not give take their defaults.";
}

std::string UnreadableFileMessage(const std::string& path, const std::string& reason) {
  return "The HTML export options file \"" + path + "\" " + reason +
         ". The export options take their defaults.";
}

}  // namespace

// The switches take 12 * 4 = 48 bytes. The default texts have 21 and 16 characters and one length
// byte each, which gives 48 + 22 + 17 = 87.
std::string HtmlOptionsBytes(const HtmlSettings& settings) {
  ArchiveWriter writer;
  for (SwitchMember member : kFileOrder) writer.WriteInt32(settings.*member);
  writer.WriteString(settings.title);
  writer.WriteString(settings.subTitle);
  return writer.Bytes();
}

HtmlOptionsRead ParseHtmlOptions(std::string_view bytes) {
  HtmlOptionsRead read;
  // An alias into the result, so each early return below hands back what was read so far. With 20
  // bytes, the first five switches come from the file and the other seven keep their defaults.
  HtmlSettings& settings = read.settings;
  ArchiveReader reader(bytes);
  for (SwitchMember member : kFileOrder) {
    const auto value = reader.ReadInt32();
    if (!value) return read;
    // Stored as read, without reducing it to 0 or 1.
    settings.*member = *value;
  }
  auto title = reader.ReadString();
  if (!title) return read;
  settings.title = std::move(*title);
  auto subTitle = reader.ReadString();
  if (!subTitle) return read;
  settings.subTitle = std::move(*subTitle);
  read.complete = true;
  return read;
}

// A result of 0 does not mean that settings is unchanged: only a missing file leaves it alone. The
// pointer must not be null.
int LoadHTMLOptionsFrom(const std::string& path, HtmlSettings* settings) {
  const SettingsFileRead file = ReadSettingsFile(path);
  if (file.state == SettingsFileState::Missing) return 0;
  if (file.state == SettingsFileState::Damaged) {
    *settings = HtmlSettings();
    ShowMessage(UnreadableFileMessage(path, file.reason), true);
    return 0;
  }
  HtmlOptionsRead read = ParseHtmlOptions(file.bytes);
  *settings = std::move(read.settings);
  // Checked after the values are handed over, so a partly read file still counts.
  if (!read.complete) {
    ShowMessage(DamagedFileMessage(path), true);
    return 0;
  }
  return 1;
}

int SaveHTMLOptionsTo(const std::string& path, const HtmlSettings& settings) {
  return ReplaceFile(path, HtmlOptionsBytes(settings)) ? 1 : 0;
}

// No separator is added, so the folder text has to end in one.
std::string HtmlOptionsPath() { return UserDataFolder() + kHtmlOptionsFile; }

int LoadHTMLOptions(HtmlSettings* settings) {
  return LoadHTMLOptionsFrom(HtmlOptionsPath(), settings);
}

int SaveHTMLOptions(HtmlSettings settings) {
  return SaveHTMLOptionsTo(HtmlOptionsPath(), settings);
}

}  // namespace veltrane
