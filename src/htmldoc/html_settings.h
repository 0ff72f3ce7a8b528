#pragma once
// The options of the HTML documentation export and the file that keeps them between runs,
// "htmloptions.dat" in the data folder: the twelve switches as 32-bit little-endian integers in
// the order of the options dialog's rows (forms, active links, filters, escalations, active link
// guides, filter guides, web services, menus, fields, banner, summary, summary before
// navigation), then the title and the sub title as archive strings (see archive_codec.h).

#include <cstdint>
#include <string>
#include <string_view>

namespace veltrane {

/// The export options. A new record holds the options dialog's defaults. A switch is on when it
/// is not 0.
struct HtmlSettings {
  std::int32_t includeBanner = 1;            ///< pages carry the header with title and sub title
  std::int32_t includeSummary = 1;           ///< pages carry the summary block
  std::int32_t summaryBeforeNavigation = 0;  ///< the summary stands before the navigation
  std::int32_t forms = 1;                    ///< the kinds a cross-reference export documents
  std::int32_t activeLinks = 1;
  std::int32_t filters = 1;
  std::int32_t escalations = 1;
  std::int32_t activeLinkGuides = 1;
  std::int32_t filterGuides = 1;
  std::int32_t menus = 1;
  std::int32_t webServices = 1;
  std::int32_t fields = 1;
  std::string title = "Action Request System";
  std::string subTitle = "Object Reference";

  bool operator==(const HtmlSettings&) const = default;
};

/// The file's name inside the data folder.
inline constexpr const char* kHtmlOptionsFile = "htmloptions.dat";

/// The file's bytes for settings (87 for the defaults).
std::string HtmlOptionsBytes(const HtmlSettings& settings);

/// What the file's bytes gave: complete when every value was read (bytes after the sub title
/// are ignored), not when the bytes end early or hold a length they cannot.
struct HtmlOptionsRead {
  bool complete = false;
  HtmlSettings settings;  ///< the values read before any damage, the defaults for the rest
};
HtmlOptionsRead ParseHtmlOptions(std::string_view bytes);

/// Reads the options file at path into settings, through the guarded settings reader (a folder,
/// a pipe, a device or an oversized file is never read). 1 when the whole file was read. 0 when
/// the file is missing (settings unchanged, nothing shown); 0 when it cannot be read (an error
/// box says why and settings get the defaults) or is damaged (an error box says so, and settings
/// keep the values read before the damage and get the defaults for the rest).
int LoadHTMLOptionsFrom(const std::string& path, HtmlSettings* settings);
/// Writes settings to path through a temporary file beside it; 1 when written, 0 when the file
/// cannot be written (nothing is shown; an older file stays as it was).
int SaveHTMLOptionsTo(const std::string& path, const HtmlSettings& settings);

/// The same two on the data folder's "htmloptions.dat".
int LoadHTMLOptions(HtmlSettings* settings);
int SaveHTMLOptions(HtmlSettings settings);

/// The path of the data folder's options file.
std::string HtmlOptionsPath();

}  // namespace veltrane
