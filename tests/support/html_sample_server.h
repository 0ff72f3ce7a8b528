#pragma once
// A small server for the tests of the HTML export, built from definition text: forms, active
// links and guides whose names, help texts and diaries hold < > & " and script, groups with
// such names, active links on three forms, disabled ones, ones with Else actions only, and two
// names that differ only in a character the file names replace.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

namespace veltrane::testing {

/// The sample server's name.
inline constexpr const char* kHtmlServer = "html";

/// The active link whose name, help text and diary hold markup and script.
inline constexpr const char* kScriptActiveLink = "AL <script>alert(\"x\")</script> & Co";
/// The active link guide of markup names, on the incident and third forms, calling "Step 01",
/// a label and kScriptActiveLink; "Bare Guide" on the third form calls "Step 02"; "Not A
/// Guide" is a filter guide.
inline constexpr const char* kScriptGuide = "Guide <b>\"one\"</b> & Co";
/// The filter guide of markup names on the incident and third forms, with label, description,
/// help text and diary.
inline constexpr const char* kScriptFilterGuide = "FG <i>\"two\"</i> & Co";
/// The web service on the incident and quoted forms, permitted to groups 1000 and 1001; "Bare
/// WS" has no form, label or description.
inline constexpr const char* kScriptWebService = "WS <ws> & \"Co\"";
/// The packing list with label, description, help text and diary; "Bare PL" has none.
inline constexpr const char* kScriptPackingList = "PL <pack> & Co";
/// The application whose primary form, the incident form, is also one of its forms, with the
/// third form, the state "Production <live>", a label, a description and help text; "Bare App"
/// has the third form, a form marker with nothing after it, and no state.
inline constexpr const char* kScriptApplication = "App <one> & Co";
/// The character menu of a markup name, with help text and a diary of markup; no field uses it.
inline constexpr const char* kScriptMenu = "Menu <m> & \"Co\"";
/// The sample forms.
inline constexpr const char* kIncidentForm = "HD Incident";
inline constexpr const char* kMarkupForm = "Form <B> & \"C\"";
inline constexpr const char* kThirdForm = "Third Form";
inline constexpr const char* kQuotedForm = "It's 100% Form";
/// A regular form with two indexes (one unique, one naming a field id the form lacks), views
/// of types 1, 2 and 7, and the field "Menu & <Field>" with permissions of groups 1000, 4242
/// (no such group) and 1001, the menu "Field Menu" (no such menu), help text and a diary.
inline constexpr const char* kIndexedForm = "Indexed <Form>";
/// An outer join of the incident form (primary) and the quoted form (secondary).
inline constexpr const char* kJoinedForm = "Joined Form";
/// A display-only form without views.
inline constexpr const char* kViewlessForm = "Viewless Form";

/// The definition text of the sample server (the Public group and the two named groups are
/// added by BuildHtmlSampleServer).
const std::string& HtmlSampleDefinitions();

/// Builds the sample server in servers (fails the test when it cannot).
void BuildHtmlSampleServer(TestServerDirectory& servers);

/// Every active link name of the sample server, in name order.
std::vector<std::string> HtmlSampleActiveLinks();

/// Whether every file validates as XHTML 1.0 Strict offline: xmllint --valid --nonet with the
/// system's XML catalog (Debian's w3c-sgml-lib); the failure message holds xmllint's output.
::testing::AssertionResult ValidXhtml(const std::vector<std::string>& paths);
/// The same for every .html file of a folder; a folder without pages fails.
::testing::AssertionResult ValidXhtmlFolder(const std::filesystem::path& folder);

/// The attribute rows of a page as "header: value cell" (the cell's markup as written).
std::vector<std::string> AttributeRows(const std::string& page);

/// The names of the files of a folder, sorted.
std::vector<std::string> FolderFiles(const std::filesystem::path& folder);

/// A test with the sample server, a scripted person and an export folder of its own.
class HtmlExportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

  void SetUp() override;
  void TearDown() override;

  /// The administrator's control record of the sample server.
  static arapi::ARControlStruct Control();
  /// The server's groups.
  static arapi::ARGroupInfoList Groups();
  /// The data folder's options file.
  std::string OptionsFile() const;
  /// The export folder, ending in "/".
  std::string Folder() const { return m_folder.Path().string() + "/"; }
  /// The bytes of a file of the export folder.
  std::string Page(const std::string& name) const { return ReadFileBytes(m_folder.File(name)); }

  ScriptedUi ui;

 private:
  static TestServerDirectory* s_servers;
  TempFolder m_folder;
  TempFolder m_data;
  std::unique_ptr<ScopedUi> m_installed;
};

}  // namespace veltrane::testing
