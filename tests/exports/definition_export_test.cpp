/*
 * Checks the export of object definitions from a list to a .def file against the demo server. List
 * rows become DefinitionItems ordered by kind, ExportDefinitionItems asks the server for their
 * text and names the objects that fail, and DefinitionFileText gives the text CR LF lines.
 * ExportDefinitions and ExportSelectedDefinitions run these steps around the file dialog and
 * report full, partial or no success. The expected text comes from a direct ARExport call, so no
 * copy of the definitions is kept here.
 */
#include "exports/definition_export.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "arapi/ar_operations.h"
#include "common/list/list_model.h"
#include "common/messages.h"
#include "support/demo_server_suite.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

using testing::DemoServerSuite;

class DefinitionExportTest : public DemoServerSuite {
 protected:
  // Column 0 holds the kind and column 1 the name, the layout DefinitionItemsOfList reads.
  DefinitionExportTest() {
    list.AddColumn("Object Type");
    list.AddColumn("Object Name");
  }

  void Add(const std::string& type, const std::string& name) { list.AppendRow({type, name}); }

  // The server's own text for the items, through the API.
  std::string ServerText(const std::vector<std::pair<std::uint32_t, std::string>>& items) {
    arapi::ARStructItemList structItems;
    for (const auto& [type, name] : items) structItems.structItemList.push_back({type, name, {}});
    // ARExport takes a pointer to a control that is not const; the copy keeps the fixture's own
    // control out of the call.
    arapi::ARControlStruct copy = control;
    std::string text;
    arapi::ARStatusList status;
    arapi::ARExport(&copy, &structItems, nullptr, 0, 0, nullptr, &text, &status);
    // Without this check a failed direct call could give an empty text that matches an equally
    // empty export.
    EXPECT_TRUE(status.empty());
    return text;
  }

  testing::ScriptedUi ui;
  ScopedUi installed{ui};
  testing::TempFolder folder;
  ListModel list;
  arapi::ARControlStruct control = testing::AdministratorControl("demo");
};

TEST_F(DefinitionExportTest, ItemsGoFormsFirstThenByKindInListOrder) {
  Add("Filter", "F1");
  Add("Active Link", "A1");
  Add("Form", "HD Task");
  Add("Unknown Kind", "X");
  Add("Container", "G1");
  Add("Form", "HD Incident");
  Add("Image", "I1");
  Add("Menu", "M1");
  Add("Escalation", "E1");
  std::vector<std::string> order;
  // The kinds follow a fixed order that is neither that of the codes nor that of the alphabet: 1,
  // 6, 17, 5, 9, 8, 12. Within a kind the list order stays, so HD Task precedes HD Incident. The
  // row of unknown kind is dropped.
  for (const DefinitionItem& item : DefinitionItemsOfList(list)) {
    order.push_back(std::to_string(item.type) + " " + item.name);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"1 HD Task", "1 HD Incident", "6 A1", "17 I1", "5 F1",
                                             "9 E1", "8 M1", "12 G1"}));
  EXPECT_EQ(DefinitionTypeCode("Active Link"), 6u);
  // The kind text must match in case; an unmatched text gives no code instead of a default one.
  EXPECT_EQ(DefinitionTypeCode("active link"), std::nullopt);
  EXPECT_EQ(DefinitionTypeText(12), "Container");
}

TEST_F(DefinitionExportTest, OneCallWhenEveryObjectExports) {
  // An item is its type code, its name and its kind as text; the kind text is what a failure
  // message starts with.
  const ExportedDefinitions exported = ExportDefinitionItems(
      control, {{1, "HD Task", "Form"}, {6, "HD:Incident Escalate", "Active Link"}});
  EXPECT_EQ(exported.calls, 1);
  EXPECT_EQ(exported.exported, 2);
  EXPECT_TRUE(exported.failures.empty());
  EXPECT_EQ(exported.text, ServerText({{1, "HD Task"}, {6, "HD:Incident Escalate"}}));
}

TEST_F(DefinitionExportTest, ObjectsThatFailAreNamedAndTheRestExported) {
  // One character more than the 254 a name may have.
  const std::string tooLong(255, 'n');
  const ExportedDefinitions exported =
      ExportDefinitionItems(control, {{1, "HD Task", "Form"},
                                      {1, "No Such Form", "Form"},
                                      {1, tooLong, "Form"},
                                      {6, "HD:Incident Escalate", "Active Link"}});
  EXPECT_EQ(exported.exported, 2);
  EXPECT_EQ(exported.text, ServerText({{1, "HD Task"}, {6, "HD:Incident Escalate"}}));
  ASSERT_EQ(exported.failures.size(), 2u);
  // This failure comes first although its item is third in the list: the length is checked before
  // the server is asked, and the missing form is found out by a call.
  EXPECT_EQ(exported.failures[0],
            "Form \"" + tooLong + "\": the name is longer than 254 characters");
  EXPECT_EQ(exported.failures[1].rfind("Form \"No Such Form\": ", 0), 0u);
  // One call for the three names of allowed length, which fails because of the missing form; three
  // single calls to find the culprit; one last call for the two that export. The name that is too
  // long is not sent.
  EXPECT_EQ(exported.calls, 1 + 3 + 1);

  // A name of 254 characters with letters beyond ASCII is not too long.
  const std::string longest = std::string(253, 'n') + "ü";
  // 254 characters, but 255 bytes in UTF-8. The form does not exist, so at(0) finds a failure,
  // which must have another reason than the length.
  EXPECT_TRUE(
      ExportDefinitionItems(control, {{1, longest, "Form"}}).failures.at(0).find("longer than") ==
      std::string::npos);
}

TEST_F(DefinitionExportTest, TheFileHoldsCrLfLines) {
  // A lone LF gains a CR, while an existing CR LF is not given a second one.
  EXPECT_EQ(DefinitionFileText("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
  EXPECT_EQ(DefinitionFileText("\n"), "\r\n");
  Add("Form", "HD Task");
  const std::string path = folder.File("Forms.def");
  ui.saveFileAnswers.push_back(path);
  ExportDefinitions(list, "Forms.def", control);
  ASSERT_EQ(ui.saveRequests.size(), 1u);
  EXPECT_EQ(ui.saveRequests[0].defaultExtension, ".def");
  EXPECT_EQ(ui.saveRequests[0].filter, "def files (*.def)|*.def||");
  EXPECT_EQ(testing::ReadFileBytes(path), DefinitionFileText(ServerText({{1, "HD Task"}})));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, FileExportedText(path));
  EXPECT_FALSE(ui.busy);
}

TEST_F(DefinitionExportTest, AFailedExportLeavesTheFileAndNeverSaysComplete) {
  const std::string path = folder.File("Kept.def");
  testing::WriteFileBytes(path, "old bytes");
  Add("Form", "No Such Form");
  ui.saveFileAnswers.push_back(path);
  ExportDefinitions(list, "Forms.def", control);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].isError);
  // rfind with position 0 tests for a prefix: the message must begin with this sentence, and the
  // failed object is named after it.
  EXPECT_EQ(ui.messages[0].text.rfind("Nothing was exported, and the file \"" + path + "\"", 0),
            0u);
  EXPECT_NE(ui.messages[0].text.find("No Such Form"), std::string::npos);
  EXPECT_EQ(testing::ReadFileBytes(path), "old bytes");

  // A server that refuses every call (a user who cannot log in).
  ui.ClearRecords();
  ui.saveFileAnswers.push_back(path);
  ExportDefinitions(list, "Forms.def", testing::ControlFor("demo", "Demo", "wrong password"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.find(kExportComplete), std::string::npos);
  EXPECT_EQ(testing::ReadFileBytes(path), "old bytes");

  // A folder that cannot take the file.
  ui.ClearRecords();
  // The row now names a form that exists, so the definitions can be read and the failure left to
  // test is that of writing the file.
  list.SetCellText(0, 1, "HD Task");
  const std::string nowhere = folder.File("no such folder/Forms.def");
  ui.saveFileAnswers.push_back(nowhere);
  ExportDefinitions(list, "Forms.def", control);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("\"" + nowhere + "\" could not be written"),
            std::string::npos);
}

TEST_F(DefinitionExportTest, APartlyFailedExportSaysWhatWasWritten) {
  Add("Filter", "No Such Filter");
  Add("Form", "HD Task");
  const std::string path = folder.File("Mixed.def");
  ui.saveFileAnswers.push_back(path);
  ExportDefinitions(list, "Forms.def", control);
  // The file is the same as for the form alone, although the filter that fails stands first in the
  // list.
  EXPECT_EQ(testing::ReadFileBytes(path), DefinitionFileText(ServerText({{1, "HD Task"}})));
  ASSERT_EQ(ui.messages.size(), 1u);
  // The total of 2 counts the rows asked for, including the one that failed.
  EXPECT_EQ(ui.messages[0].text.rfind("1 of 2 objects were written to \"" + path + "\".", 0), 0u);
  EXPECT_NE(ui.messages[0].text.find("Filter \"No Such Filter\""), std::string::npos);
}

TEST_F(DefinitionExportTest, SelectedDefinitionsTakeOneTypeAndColumnZero) {
  ListModel links;
  links.AddColumn("Active Link");
  for (const char* name : {"HD:Incident Escalate", "HD:Incident Close", "HD:Task Defaults"}) {
    links.AppendRow({name});
  }
  links.SetSelected(0, true);
  links.SetSelected(2, true);
  // These rows carry no kind, so the caller gives the type code, here 6 for active links. Rows 0
  // and 2 are selected, which makes items[1] the third row.
  const auto items = SelectedDefinitionItems(links, 6);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].name, "HD:Task Defaults");
  const std::string path = folder.File("RelatedWorkflow.def");
  ui.saveFileAnswers.push_back(path);
  ExportSelectedDefinitions(links, "RelatedWorkflow.def", 6, control);
  EXPECT_EQ(testing::ReadFileBytes(path),
            DefinitionFileText(ServerText({{6, "HD:Incident Escalate"}, {6, "HD:Task Defaults"}})));

  // No rows: nothing is asked.
  ui.ClearRecords();
  ExportSelectedDefinitions(ListModel(), "RelatedWorkflow.def", 6, control);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, kNoItemsToExport);
  EXPECT_TRUE(ui.saveRequests.empty());
}

}  // namespace
}  // namespace veltrane
