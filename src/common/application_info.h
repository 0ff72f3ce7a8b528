#pragma once
// The program's own names and the texts of its About box.

#include <string>

namespace veltrane {

/// The application title: the main frame's caption and the caption of every message box.
inline constexpr const char* kAppTitle = "Veltrane 8.0";
inline constexpr const char* kAboutCaption = "About Veltrane";
inline constexpr const char* kAboutArsVersion = "ARS 7.x";
inline constexpr const char* kAboutBuild = "Build - 120510-8";
inline constexpr const char* kAboutMoreInfo =
    "For more information, check the Help file or visit the web site below.";

/// Defaults of the two About settings (section "About" of the profile, values "WebAddress"
/// and "Notice").
inline constexpr const char* kDefaultWebAddress = "https://veltrane.example.org/";
inline constexpr const char* kDefaultMakerNotice =
    "Copyright (C) 2026 the Veltrane developers. All rights reserved.";

/// The main frame's caption: the application title, followed by the active window's title when
/// one is active.
std::string MainFrameTitle(const std::string& activeWindowTitle);

}  // namespace veltrane
