/*
 * Builds one test server from generated definition text and supplies the helpers that check pages
 * exported from it. Definitions joins forms, active links, containers and a menu into a single
 * text, which BuildHtmlSampleServer imports after adding groups 1000 and 1001 that the text names.
 * HtmlExportTest does that once per suite and keeps the server directory in a static pointer,
 * while the scripted person and the data folder are set up anew for each test. ValidXhtmlFolder
 * hands the .html files of a folder to ValidXhtml, which runs xmllint through a shell;
 * AttributeRows reads table cells by plain text search.
 */
#include "support/html_sample_server.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "arapi/ar_operations.h"
#include "arserver/user_directory.h"
#include "common/settings/app_folders.h"

namespace veltrane::testing {
namespace {

// One regular form with a request id, a status and a text field, a button and a notes field.
std::string FormText(const std::string& name, std::uint32_t timestamp) {
  // The forms made here share their field ids, so the active links can name field 8, 536870913 or
  // 536870914 on whichever of these forms they sit. The name goes in as it stands and has to fit
  // on one line. Of the two selection values, New carries no number and Closed carries 1.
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

// Makes an active link with a single Set action on field 8, so form is expected to be one that
// FormText made. Links from here differ in name, order and form but share their timestamp, owner
// and action.
std::string Plain(const std::string& name, int order, const std::string& form) {
  return "begin active link\n  name : " + name + "\n  order : " + std::to_string(order) +
         "\n  form : " + form +
         "\n  execute mask : 4\n  begin action\n    type : 2\n    begin set\n"
         "      field : 8\n      value : \"Set\"\n    end\n  end\n"
         "  timestamp : 1700000500\n  owner : Demo\n  last changed : Demo\nend\n";
}

// Forms of every type for the documentation of whole forms: indexes, views of every type, a
// join of two sample forms, a form without views, and fields with permissions and a menu.
std::string FormDocumentationDefinitions() {
  // The field Menu & <Field> has its own timestamp, 1700000410 against the form's 1700000400, and
  // its own last changed name, so a test can tell the field's values from those of the form.
  std::string text = std::string("begin form\n  name : ") + kIndexedForm +
                     "\n  type : 1\n"
                     "  begin permission\n    group : 1000\n    access : 1\n  end\n"
                     "  begin index\n    name : unique\n    field : 1\n    field : 536870915\n"
                     "    unique : 1\n  end\n"
                     "  begin index\n    name : plain\n    field : 536870916\n    field : 999\n"
                     "  end\n"
                     "  default view : Main\n"
                     "  begin view\n    id : 536870912\n    name : Main\n  end\n"
                     "  begin view\n    id : 536870920\n    name : Web <Rel>\n    type : 2\n  end\n"
                     "  begin view\n    id : 536870921\n    name : Odd\n    type : 7\n  end\n"
                     "  help text : Indexed & viewed\n  timestamp : 1700000400\n  owner : Demo\n"
                     "  last changed : Demo\n"
                     "  begin field\n    id : 1\n    name : Request ID\n    entry mode : 3\n"
                     "    begin limit\n      data type : 4\n      max length : 15\n    end\n  end\n"
                     "  begin field\n    id : 536870915\n    name : Menu & <Field>\n"
                     "    entry mode : 1\n"
                     "    begin permission\n      group : 1000\n      access : 2\n    end\n"
                     "    begin permission\n      group : 4242\n      access : 2\n    end\n"
                     "    begin permission\n      group : 1001\n      access : 1\n    end\n"
                     "    begin limit\n      data type : 4\n      menu : Field Menu\n    end\n"
                     "    help text : Pick <one>\n    timestamp : 1700000410\n"
                     "    last changed : Support <Night>\n"
                     "    begin change diary\n      user : Demo\n      time : 1700000410\n"
                     "      text : Added.\n    end\n  end\n"
                     "  begin field\n    id : 536870916\n    name : Count\n    data type : 2\n"
                     "    entry mode : 2\n  end\n"
                     "end\n";
  // Both members of the join come from FormText and stand earlier in the text that Definitions
  // puts together, since the join refers to them by name.
  text += std::string("begin form\n  name : ") + kJoinedForm +
          "\n  type : 2\n  join primary : " + kIncidentForm +
          "\n  join secondary : " + kQuotedForm +
          "\n  join option : 1\n  default view : Main\n"
          "  begin view\n    id : 536870912\n    name : Main\n  end\n"
          "  timestamp : 1700000500\n  owner : Demo\n  last changed : Demo\nend\n";
  // Has neither a default view nor a view block but still one field, so the documentation meets a
  // field with no view to show it in.
  text += std::string("begin form\n  name : ") + kViewlessForm +
          "\n  type : 4\n  timestamp : 1700000600\n  owner : Demo\n  last changed : Demo\n"
          "  begin field\n    id : 536870917\n    name : Shown\n    entry mode : 4\n"
          "    begin limit\n      data type : 4\n    end\n  end\nend\n";
  // The server keeps no time for the vendor form.
  text +=
      "begin form\n  name : Vendor Form\n  type : 5\n  vendor : V\n  vendor table : t\n"
      "  default view : Main\n  begin view\n    id : 536870912\n    name : Main\n  end\n"
      "  timestamp : 0\n  owner : Demo\n  last changed : Demo\nend\n";
  text += std::string("begin form\n  name : View Form\n  type : 3\n  view table : vt\n") +
          "  view key field : ID\n  default view : Main\n"
          "  begin view\n    id : 536870912\n    name : Main\n  end\n"
          "  timestamp : 1700000800\n  owner : Demo\n  last changed : Demo\nend\n";
  return text;
}

// A filter guide, web services, packing lists and applications of markup names.
std::string ContainerDefinitions() {
  std::string text = std::string("begin container\n  name : ") + kScriptFilterGuide +
                     "\n  type : 4\n  label : FG <label>\n  description : Filters & co\n"
                     "  owning form : " +
                     kIncidentForm + "\n  owning form : " + kThirdForm +
                     "\n  help text : FG <help>\n  timestamp : 1700008000\n  owner : Demo\n"
                     "  last changed : Demo\n"
                     "  begin change diary\n    user : Demo\n    time : 1700008000\n"
                     "    text : Guided.\n  end\nend\n";
  text += std::string("begin container\n  name : ") + kScriptWebService +
          "\n  type : 5\n  label : WS label\n  description : Serves <xml>\n"
          "  owning form : " +
          kIncidentForm + "\n  owning form : " + kQuotedForm +
          "\n  begin permission\n    group : 1000\n    access : 1\n  end\n"
          "  begin permission\n    group : 1001\n    access : 2\n  end\n"
          "  timestamp : 1700008100\n  owner : Demo\n  last changed : Demo\nend\n";
  text +=
      "begin container\n  name : Bare WS\n  type : 5\n  timestamp : 1700008200\n"
      "  owner : Demo\n  last changed : Demo\nend\n";
  text += std::string("begin container\n  name : ") + kScriptPackingList +
          "\n  type : 3\n  label : PL <label>\n  description : Packed & sent\n"
          "  begin reference\n    type : 2\n    name : " +
          kThirdForm +
          "\n  end\n  help text : PL <help>\n  timestamp : 1700008300\n  owner : Demo\n"
          "  last changed : Demo\n"
          "  begin change diary\n    user : Demo\n    time : 1700008300\n"
          "    text : Packed.\n  end\nend\n";
  text +=
      "begin container\n  name : Bare PL\n  type : 3\n  timestamp : 1700008400\n"
      "  owner : Demo\n  last changed : Demo\nend\n";
  // The order of the references carries meaning: a marker without a name tells what the form after
  // it is. Here 32777 stands before the primary form and 32771 before each listed form, so the
  // incident form comes twice, once in each role. Moving a form away from its marker would change
  // its role.
  text += std::string("begin container\n  name : ") + kScriptApplication +
          "\n  type : 2\n  label : App <label>\n  description : Applies & more\n"
          "  owning form : " +
          kIncidentForm +
          "\n  begin reference\n    type : 32777\n  end\n"
          "  begin reference\n    type : 2\n    name : " +
          kIncidentForm +
          "\n  end\n  begin reference\n    type : 32771\n  end\n"
          "  begin reference\n    type : 2\n    name : " +
          kIncidentForm +
          "\n  end\n  begin reference\n    type : 32771\n  end\n"
          "  begin reference\n    type : 2\n    name : " +
          kThirdForm +
          "\n  end\n"
          "  begin permission\n    group : 1000\n    access : 1\n  end\n"
          "  help text : App <help>\n  timestamp : 1700008500\n  owner : Demo\n"
          "  last changed : Demo\n  object property : 60600 4:Production <live>\nend\n";
  // The second 32771 marker ends the reference list, so code that looks at the reference after a
  // marker meets the end of the list here. There is no 32777 marker, hence no primary form either.
  text += std::string("begin container\n  name : Bare App\n  type : 2\n") +
          "  begin reference\n    type : 32771\n  end\n"
          "  begin reference\n    type : 2\n    name : " +
          kThirdForm +
          "\n  end\n  begin reference\n    type : 32771\n  end\n"
          "  timestamp : 1700008600\n  owner : Demo\n  last changed : Demo\nend\n";
  return text;
}

std::string Definitions() {
  // The heading line opens the text, and the pieces follow so that a name stands before the
  // definitions that use it: forms first, then active links, then the guides that call them.
  std::string text = "# Veltrane definition text 1\n";
  text += FormText(kIncidentForm, 1700000000);
  text += FormText(kMarkupForm, 1700000100);
  text += FormText(kThirdForm, 1700000200);
  text += FormText(kQuotedForm, 1700000300);
  text += FormDocumentationDefinitions();
  // The help text and the first diary entry get a backslash and the letter n, not a real line
  // break, so each value stays on one line of the definition text. The second diary entry has the
  // time of the link's own timestamp, 1700003600, one hour after the first.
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
  // There is no action block, just the else action, and enable is 0, so this one link covers both
  // the disabled state and an empty list of actions.
  text += std::string("begin active link\n  name : Disabled Else Only\n  order : 7\n  form : ") +
          kIncidentForm +
          "\n  enable : 0\n  begin else action\n    type : 4\n    message type : 0\n"
          "    message number : 1\n    message text : Else\n  end\n"
          "  timestamp : 1700000300\n  owner : Demo\n  last changed : Demo\nend\n";
  // These two go in against name order and have orders 1 and 2, so a list sorted by order differs
  // from one sorted by name.
  text += Plain("Shared:Name", 1, kIncidentForm);
  text += Plain("Shared3Name", 2, kIncidentForm);
  for (int i = 1; i <= 10; ++i) {
    char name[32];
    // Padding to two digits keeps text order equal to number order: Step 02 sorts before Step 10,
    // where Step 2 would sort after it. The orders run from 101 to 110.
    std::snprintf(name, sizeof name, "Step %02d", i);
    text += Plain(name, 100 + i, kThirdForm);
  }
  // Step 01 sits on the third form alone although the guide also belongs to the incident form, so
  // the forms of a called link need not match those of its guide. The label entry in the middle
  // has no name to look up.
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
  // The item's label One differs from its value 1, so a page that swapped the two would show it.
  text += std::string("begin menu\n  name : ") + kScriptMenu +
          "\n  type : 1\n  refresh : 1\n"
          "  begin item\n    label : One\n    value : 1\n  end\n"
          "  help text : Menu <help> & more\n  timestamp : 1700009000\n  owner : Demo\n"
          "  last changed : Support <Night>\n"
          "  begin change diary\n    user : Demo\n    time : 1700009000\n"
          "    text : Listed <b>.\n  end\nend\n";
  text += ContainerDefinitions();
  // Type 4 is also the type of the filter guide in ContainerDefinitions, while active link guides
  // have type 1. A list of active link guides has to leave this one out although it shares the
  // incident form with the first guide.
  text += std::string("begin container\n  name : Not A Guide\n  type : 4\n  owning form : ") +
          kIncidentForm +
          "\n  timestamp : 1700007400\n  owner : Demo\n  last changed : Demo\nend\n";
  return text;
}

}  // namespace

const std::string& HtmlSampleDefinitions() {
  // The text is put together at the first call and kept for the rest of the run, so the returned
  // reference stays valid.
  static const std::string text = Definitions();
  return text;
}

// Repeats by hand the fourteen names that Definitions gives its active links; a link added,
// renamed or removed there needs the same change here.
std::vector<std::string> HtmlSampleActiveLinks() {
  // Name order means byte order: the digit 3 is 0x33 and the colon is 0x3A, so Shared3Name comes
  // before Shared:Name.
  std::vector<std::string> names = {kScriptActiveLink, "Disabled Else Only", "Shared3Name",
                                    "Shared:Name"};
  for (int i = 1; i <= 10; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Step %02d", i);
    names.push_back(name);
  }
  return names;
}

// A failed ASSERT returns from this function alone, so the caller goes on with whatever has been
// built so far, while the failure stays recorded for the test run.
void BuildHtmlSampleServer(TestServerDirectory& servers) {
  auto store = servers.CreateServer(kHtmlServer);
  ASSERT_NE(store, nullptr);
  arapi::ARStatusList status;
  // The groups are made first, so that ids 1000 and 1001 already exist when the import reads the
  // permissions that name them. One is a change group and the other a view group, which gives the
  // pages both types to show.
  ASSERT_TRUE(arserver::AddGroup(store->Db(), 1000, "Support <Tier 1> & \"Co\"",
                                 arapi::AR_GROUP_TYPE_CHANGE, &status));
  ASSERT_TRUE(
      arserver::AddGroup(store->Db(), 1001, "Night Shift", arapi::AR_GROUP_TYPE_VIEW, &status));
  // Lets go of the store before the import, which reaches the same server by name through the
  // control record.
  store.reset();
  arapi::ARControlStruct control = AdministratorControl(kHtmlServer);
  // The message takes the first status entry and checks for an empty list beforehand, because
  // front must not be called on one.
  ASSERT_EQ(arapi::ARImport(&control, HtmlSampleDefinitions(), &status), arapi::AR_RETURN_OK)
      << (status.empty() ? "" : status.statusList.front().appendedText.value_or(""));
}

::testing::AssertionResult ValidXhtml(const std::vector<std::string>& paths) {
  // An empty list would leave xmllint with nothing to check, so it counts as a failure and an
  // export that wrote no page cannot pass.
  if (paths.empty()) return ::testing::AssertionFailure() << "no page to validate";
  std::string command = "xmllint --valid --nonet --noout";
  for (const std::string& path : paths) {
    std::string quoted = "'";
    // Within single quotes the shell takes characters as they are, except the single quote itself.
    // That one is written as a closing quote, an escaped quote and a new opening quote: It's.html
    // becomes 'It'\''s.html'. Blanks and & in a name need nothing more.
    for (const char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += " " + quoted + "'";
  }
  // popen passes on standard output, while xmllint writes its complaints to standard error; the
  // redirection brings them into the pipe and so into the failure message.
  command += " 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return ::testing::AssertionFailure() << "xmllint cannot be started";
  std::string output;
  // A line longer than 4095 characters arrives in several reads, which are joined again in output.
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int result = pclose(pipe);
  // With --noout a valid page prints nothing, so output counts as a failure even when the exit
  // status is zero, as after a mere warning.
  if (result != 0 || !output.empty()) {
    return ::testing::AssertionFailure() << "xmllint (exit " << result << "):\n" << output;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ValidXhtmlFolder(const std::filesystem::path& folder) {
  std::vector<std::string> pages;
  for (const std::string& name : FolderFiles(folder)) {
    // The size check leaves out a file called just .html. Names arrive sorted from FolderFiles, so
    // xmllint gets the pages in the same order on each run.
    if (name.size() > 5 && name.ends_with(".html")) pages.push_back((folder / name).string());
  }
  return ValidXhtml(pages);
}

// Walks from one header cell to the next and pairs each with the first value cell after it: a
// header cell Owner followed by a value cell Demo gives "Owner: Demo". The page must hold a value
// cell after each header cell.
std::vector<std::string> AttributeRows(const std::string& page) {
  std::vector<std::string> rows;
  const std::string header = "<td class=\"attributesheader\">";
  // The closing quote belongs to the search text; it keeps this from matching a header cell, whose
  // class begins with the same word.
  const std::string value = "<td class=\"attributes\">";
  for (std::size_t at = page.find(header); at != std::string::npos;
       at = page.find(header, at + 1)) {
    const std::size_t h = at + header.size();
    const std::size_t v = page.find(value, h) + value.size();
    // Both texts end at the first closing td tag, so neither cell may hold a table of its own.
    rows.push_back(page.substr(h, page.find("</td>", h) - h) + ": " +
                   page.substr(v, page.find("</td>", v) - v));
  }
  return rows;
}

std::vector<std::string> FolderFiles(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  // Subfolders are listed by name as well, and a folder that does not exist makes the iterator
  // throw.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // The iterator gives entries in no fixed order; sorting lets a test compare the result with a
  // fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

// Shared by the suites derived from this fixture. GoogleTest runs suites one after another, so
// TearDownTestSuite clears the pointer before the next suite fills it.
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
  // Held through a pointer so that the installation starts here and ends in TearDown, both within
  // the lifetime of ui.
  m_installed = std::make_unique<ScopedUi>(ui);
  // The options file lives in a data folder of this test; making it must not move the test's
  // current directory.
  const std::filesystem::path current = std::filesystem::current_path();
  // The environment belongs to the whole process, so the 1 is needed to overwrite the value an
  // earlier test left. This has to come before InitUserDataFolder, or the folder would not be the
  // one of this test.
  setenv("XDG_DATA_HOME", m_data.Path().c_str(), 1);
  InitUserDataFolder();
  std::filesystem::current_path(current);
}

void HtmlExportTest::TearDown() { m_installed.reset(); }

// The name is appended without a separator, so UserDataFolder has to end in one.
std::string HtmlExportTest::OptionsFile() const { return UserDataFolder() + "htmloptions.dat"; }

arapi::ARControlStruct HtmlExportTest::Control() { return AdministratorControl(kHtmlServer); }

arapi::ARGroupInfoList HtmlExportTest::Groups() {
  arapi::ARControlStruct control = Control();
  arapi::ARGroupInfoList groups;
  arapi::ARStatusList status;
  // The status is not passed on, so a test that depends on the groups has to check the list
  // itself.
  arapi::ARGetListGroup(&control, nullptr, nullptr, &groups, &status);
  return groups;
}

}  // namespace veltrane::testing
