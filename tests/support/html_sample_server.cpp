#include "support/html_sample_server.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "arapi/ar_operations.h"
#include "arserver/user_directory.h"
#include "common/app_folders.h"

namespace veltrane::testing {
namespace {

// One regular form with a request id, a status and a text field, a button and a notes field.
std::string FormText(const std::string& name, std::uint32_t timestamp) {
  return "begin form\n  name : " + name +
         "\n  type : 1\n  default view : Main\n"
         "  begin view\n    id : 536870912\n    name : Main\n  end\n"
         "  begin field\n    id : 1\n    name : Request ID\n    entry mode : 3\n"
         "    begin limit\n      data type : 4\n      max length : 15\n    end\n  end\n"
         "  begin field\n    id : 7\n    name : Status\n    data type : 6\n    entry mode : 1\n"
         "    begin limit\n      data type : 6\n      begin selection\n        label : New\n"
         "      end\n      begin selection\n        label : Closed\n        number : 1\n"
         "      end\n    end\n  end\n"
         "  begin field\n    id : 8\n    name : Short Description\n    entry mode : 1\n"
         "    begin limit\n      data type : 4\n    end\n  end\n"
         "  begin field\n    id : 536870913\n    name : Go & <Search>\n    data type : 32\n"
         "    entry mode : 4\n  end\n"
         "  begin field\n    id : 536870914\n    name : Notes \"Quoted\"\n    entry mode : 2\n"
         "    begin limit\n      data type : 4\n    end\n  end\n"
         "  timestamp : " +
         std::to_string(timestamp) + "\n  owner : Demo\n  last changed : Demo\nend\n";
}

std::string Plain(const std::string& name, int order, const std::string& form) {
  return "begin active link\n  name : " + name + "\n  order : " + std::to_string(order) +
         "\n  form : " + form +
         "\n  execute mask : 4\n  begin action\n    type : 2\n    begin set\n"
         "      field : 8\n      value : \"Set\"\n    end\n  end\n"
         "  timestamp : 1700000500\n  owner : Demo\n  last changed : Demo\nend\n";
}

std::string Definitions() {
  std::string text = "# Veltrane definition text 1\n";
  text += FormText(kIncidentForm, 1700000000);
  text += FormText(kMarkupForm, 1700000100);
  text += FormText(kThirdForm, 1700000200);
  text += FormText(kQuotedForm, 1700000300);
  text += std::string("begin active link\n  name : ") + kScriptActiveLink +
          "\n  order : 500\n  form : " + kIncidentForm + "\n  form : " + kMarkupForm +
          "\n  form : " + kThirdForm +
          "\n  group : 0\n  group : 1000\n  group : 1001\n  execute mask : 5\n"
          "  control field : 536870913\n  focus field : 536870914\n"
          "  run if : 'Status' = \"New\" AND 'Short Description' LIKE \"%<b>&%\"\n"
          "  begin action\n    type : 2\n    begin set\n      field : 8\n"
          "      value : \"Set\"\n    end\n  end\n"
          "  begin action\n    type : 4\n    message type : 1\n    message number : 10001\n"
          "    message text : Look <here> & \"there\"\n  end\n"
          "  begin else action\n    type : 12\n  end\n"
          "  help text : <script>alert('help')</script>\\nSecond line & more\n"
          "  timestamp : 1700003600\n  owner : Demo\n  last changed : Support <Night>\n"
          "  begin change diary\n    user : Demo\n    time : 1700000000\n"
          "    text : Created <b>bold</b> & \"quoted\".\\nSecond line.\n  end\n"
          "  begin change diary\n    user : Support <Night>\n    time : 1700003600\n"
          "    text : Changed.\n  end\n"
          "end\n";
  text += std::string("begin active link\n  name : Disabled Else Only\n  order : 7\n  form : ") +
          kIncidentForm +
          "\n  enable : 0\n  begin else action\n    type : 4\n    message type : 0\n"
          "    message number : 1\n    message text : Else\n  end\n"
          "  timestamp : 1700000300\n  owner : Demo\n  last changed : Demo\nend\n";
  text += Plain("Shared:Name", 1, kIncidentForm);
  text += Plain("Shared3Name", 2, kIncidentForm);
  for (int i = 1; i <= 10; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Step %02d", i);
    text += Plain(name, 100 + i, kThirdForm);
  }
  text += std::string("begin container\n  name : ") + kScriptGuide +
          "\n  type : 1\n  label : Label <one>\n  description : Walks & \"talks\"\n"
          "  owning form : " +
          kIncidentForm + "\n  owning form : " + kThirdForm +
          "\n  begin reference\n    type : 5\n    name : Step 01\n  end\n"
          "  begin reference\n    type : 32774\n    label : Halfway\n  end\n"
          "  begin reference\n    type : 5\n    name : " +
          kScriptActiveLink +
          "\n  end\n"
          "  begin permission\n    group : 1000\n    access : 1\n  end\n"
          "  begin permission\n    group : 1001\n    access : 2\n  end\n"
          "  help text : Guide <help>\n  timestamp : 1700007200\n  owner : Demo\n"
          "  last changed : Demo\n"
          "  begin change diary\n    user : Demo\n    time : 1700007200\n"
          "    text : Made.\n  end\nend\n";
  text += std::string("begin container\n  name : Bare Guide\n  type : 1\n  owning form : ") +
          kThirdForm +
          "\n  begin reference\n    type : 5\n    name : Step 02\n  end\n"
          "  timestamp : 1700007300\n  owner : Demo\n  last changed : Demo\nend\n";
  text += std::string("begin container\n  name : Not A Guide\n  type : 4\n  owning form : ") +
          kIncidentForm +
          "\n  timestamp : 1700007400\n  owner : Demo\n  last changed : Demo\nend\n";
  return text;
}

}  // namespace

const std::string& HtmlSampleDefinitions() {
  static const std::string text = Definitions();
  return text;
}

std::vector<std::string> HtmlSampleActiveLinks() {
  std::vector<std::string> names = {kScriptActiveLink, "Disabled Else Only", "Shared3Name",
                                    "Shared:Name"};
  for (int i = 1; i <= 10; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Step %02d", i);
    names.push_back(name);
  }
  return names;
}

void BuildHtmlSampleServer(TestServerDirectory& servers) {
  auto store = servers.CreateServer(kHtmlServer);
  ASSERT_NE(store, nullptr);
  arapi::ARStatusList status;
  ASSERT_TRUE(arserver::AddGroup(store->Db(), 1000, "Support <Tier 1> & \"Co\"",
                                 arapi::AR_GROUP_TYPE_CHANGE, &status));
  ASSERT_TRUE(
      arserver::AddGroup(store->Db(), 1001, "Night Shift", arapi::AR_GROUP_TYPE_VIEW, &status));
  store.reset();
  arapi::ARControlStruct control = AdministratorControl(kHtmlServer);
  ASSERT_EQ(arapi::ARImport(&control, HtmlSampleDefinitions(), &status), arapi::AR_RETURN_OK)
      << (status.empty() ? "" : status.statusList.front().appendedText.value_or(""));
}

::testing::AssertionResult ValidXhtml(const std::vector<std::string>& paths) {
  if (paths.empty()) return ::testing::AssertionFailure() << "no page to validate";
  std::string command = "xmllint --valid --nonet --noout";
  for (const std::string& path : paths) {
    std::string quoted = "'";
    for (const char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += " " + quoted + "'";
  }
  command += " 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return ::testing::AssertionFailure() << "xmllint cannot be started";
  std::string output;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int result = pclose(pipe);
  if (result != 0 || !output.empty()) {
    return ::testing::AssertionFailure() << "xmllint (exit " << result << "):\n" << output;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ValidXhtmlFolder(const std::filesystem::path& folder) {
  std::vector<std::string> pages;
  for (const std::string& name : FolderFiles(folder)) {
    if (name.size() > 5 && name.ends_with(".html")) pages.push_back((folder / name).string());
  }
  return ValidXhtml(pages);
}

std::vector<std::string> FolderFiles(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TestServerDirectory* HtmlExportTest::s_servers = nullptr;

void HtmlExportTest::SetUpTestSuite() {
  s_servers = new TestServerDirectory;
  BuildHtmlSampleServer(*s_servers);
}

void HtmlExportTest::TearDownTestSuite() {
  delete s_servers;
  s_servers = nullptr;
}

void HtmlExportTest::SetUp() {
  m_installed = std::make_unique<ScopedUi>(ui);
  // The options file lives in a data folder of this test; making it must not move the test's
  // current directory.
  const std::filesystem::path current = std::filesystem::current_path();
  setenv("XDG_DATA_HOME", m_data.Path().c_str(), 1);
  InitUserDataFolder();
  std::filesystem::current_path(current);
}

void HtmlExportTest::TearDown() { m_installed.reset(); }

std::string HtmlExportTest::OptionsFile() const { return UserDataFolder() + "htmloptions.dat"; }

arapi::ARControlStruct HtmlExportTest::Control() { return AdministratorControl(kHtmlServer); }

arapi::ARGroupInfoList HtmlExportTest::Groups() {
  arapi::ARControlStruct control = Control();
  arapi::ARGroupInfoList groups;
  arapi::ARStatusList status;
  arapi::ARGetListGroup(&control, nullptr, nullptr, &groups, &status);
  return groups;
}

}  // namespace veltrane::testing
