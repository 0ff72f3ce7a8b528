#include "htmldoc/html_settings.h"

#include <array>
#include <fstream>
#include <iterator>

#include "common/app_folders.h"
#include "common/archive_codec.h"
#include "common/file_replace.h"
#include "common/messages.h"

namespace veltrane {
namespace {

// The switches in file order: the nine object rows of the options dialog (web services before
// menus), then the three layout rows.
using SwitchMember = std::int32_t HtmlSettings::*;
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
         "\" is damaged or incomplete. The export options start from their defaults.";
}

}  // namespace

std::string HtmlOptionsBytes(const HtmlSettings& settings) {
  ArchiveWriter writer;
  for (SwitchMember member : kFileOrder) writer.WriteInt32(settings.*member);
  writer.WriteString(settings.title);
  writer.WriteString(settings.subTitle);
  return writer.Bytes();
}

HtmlOptionsRead ParseHtmlOptions(std::string_view bytes) {
  HtmlOptionsRead read;
  HtmlSettings settings;
  ArchiveReader reader(bytes);
  for (SwitchMember member : kFileOrder) {
    const auto value = reader.ReadInt32();
    if (!value) return read;
    settings.*member = *value;
  }
  auto title = reader.ReadString();
  if (!title) return read;
  auto subTitle = reader.ReadString();
  if (!subTitle) return read;
  settings.title = std::move(*title);
  settings.subTitle = std::move(*subTitle);
  read.settings = std::move(settings);
  read.complete = true;
  return read;
}

int LoadHTMLOptionsFrom(const std::string& path, HtmlSettings* settings) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return 0;
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  HtmlOptionsRead read = ParseHtmlOptions(bytes);
  *settings = std::move(read.settings);
  if (file.bad() || !read.complete) {
    ShowMessage(DamagedFileMessage(path), true);
    return 0;
  }
  return 1;
}

int SaveHTMLOptionsTo(const std::string& path, const HtmlSettings& settings) {
  return ReplaceFile(path, HtmlOptionsBytes(settings)) ? 1 : 0;
}

std::string HtmlOptionsPath() { return UserDataFolder() + kHtmlOptionsFile; }

int LoadHTMLOptions(HtmlSettings* settings) {
  return LoadHTMLOptionsFrom(HtmlOptionsPath(), settings);
}

int SaveHTMLOptions(HtmlSettings settings) {
  return SaveHTMLOptionsTo(HtmlOptionsPath(), settings);
}

}  // namespace veltrane
