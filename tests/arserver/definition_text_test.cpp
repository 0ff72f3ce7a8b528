/*
 * Checks definition text in both directions: import of a text into a server's store, and export of
 * stored objects back to text. The fixture gives each test a new server, and the valid texts start
 * from kGoodForm, whose form and fields the other objects refer to. The parameterised suite
 * appends a faulty tail to that form and expects one error naming its line, with nothing stored.
 * The round-trip tests import, export and compare, and read the stored objects where equal text
 * alone could hide a mix-up. The last two tests cover the export of missing objects and the rights
 * of the caller.
 */
#include "arserver/definition_text.h"

#include <gtest/gtest.h>

#include "arapi/ar_operations.h"
#include "arserver/form_store.h"
#include "arserver/image_store.h"
#include "arserver/store_field_catalog.h"
#include "arserver/text_tree.h"
#include "arvocab/ar_errors.h"
#include "support/test_server.h"

namespace {

using namespace arapi;
using namespace arserver;
using namespace veltrane::testing;

constexpr const char* kGoodForm =
    "begin form\n"
    "  name : Good\n"
    "  type : 1\n"
    "  begin field\n"
    "    id : 1\n"
    "    name : Request ID\n"
    "  end\n"
    "  begin field\n"
    "    id : 7\n"
    "    name : Status\n"
    "    data type : 6\n"
    "    begin limit\n"
    "      data type : 6\n"
    "      begin selection\n"
    "        label : New\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "end\n";

// SQL has no bound parameter for a table name, so the name is joined into the statement and has to
// be a plain identifier. COUNT(*) gives one row even for an empty table, so the 0 after the colon
// stands for a step that gave no row.
std::size_t Count(Database& db, const std::string& table) {
  auto select = db.Prepare("SELECT COUNT(*) FROM " + table);
  return select.Step() ? static_cast<std::size_t>(select.Int(0)) : 0;
}

// GoogleTest builds a new fixture object for each test, so forms imported by one test are not
// there for the next, and the counts and names can be exact.
class DefinitionTextTest : public ::testing::Test {
 protected:
  // The server is made here and not in a constructor because ASSERT_TRUE needs a function that
  // returns void. When it fails, GoogleTest skips the test body, so the bodies can use m_store
  // without checking it.
  void SetUp() override {
    m_store = m_servers.CreateServer("hd");
    ASSERT_TRUE(m_store);
  }
  // Declared before m_store, so it is destroyed after it: the store is closed while the directory
  // object that created it still exists.
  TestServerDirectory m_servers;
  std::unique_ptr<ServerStore> m_store;
};

// One faulty text with the error expected for it. The line is counted from the first line of
// kGoodForm, not from the start of the tail, so the first line of the tail is 20.
struct Malformed {
  // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
  // and underscores.
  const char* name;
  std::string tail;  // appended after a good form
  int line;          // of the fault, counted in the whole text
  ARError error;
};

// GoogleTest finds this function by the type of its argument and uses it to show the parameter.
// Without it the report would hold a dump of the object's bytes.
void PrintTo(const Malformed& m, std::ostream* out) { *out << m.name; }

// The base fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second testing::Test base.
class MalformedDefinitionTest : public DefinitionTextTest,
                                public ::testing::WithParamInterface<Malformed> {};

TEST_P(MalformedDefinitionTest, IsRefusedWithItsLineAndStoresNothing) {
  // The valid form comes first on purpose: by the time the fault is reached there is already
  // something that could have been stored, so the empty tables below show that an import is all or
  // nothing.
  const std::string text = kGoodForm + GetParam().tail;
  ARStatusList status;
  EXPECT_FALSE(ImportDefinitionText(m_store->Db(), text, &status));
  // Exactly one status is expected, so a single fault must not set off a chain of further
  // messages. The assertion also guards the index 0 used below.
  ASSERT_EQ(status.numItems(), 1u);
  EXPECT_EQ(status.statusList[0].messageNum, static_cast<int>(GetParam().error));
  const std::string where = "line " + std::to_string(GetParam().line) + ":";
  EXPECT_NE(status.statusList[0].appendedText.value_or("").find(where), std::string::npos)
      << status.statusList[0].appendedText.value_or("");
  // A row in one of these tables would mean that part of the text stayed behind. The arschema
  // table is the telling one for most tails, because the good form would leave its row there if it
  // were stored before the rest was checked.
  for (const char* table : {"sv_form", "arschema", "field", "sv_char_menu", "sv_filter", "filter",
                            "filter_mapping", "filter_notify", "sv_escalation", "escalation",
                            "escal_mapping", "sv_container", "sv_image", "image"}) {
    EXPECT_EQ(Count(m_store->Db(), table), 0u) << table;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedDefinitionTest,
    ::testing::Values(
        Malformed{"unknown_key", "begin form\n  name : B\n  colour : red\nend\n", 22,
                  ARError::DefinitionBad},
        Malformed{"bad_number", "begin form\n  name : B\n  type : one\nend\n", 22,
                  ARError::DefinitionBad},
        Malformed{"negative_id", "begin form\n  name : B\n  begin field\n    id : -1\n  end\nend\n",
                  23, ARError::DefinitionBad},
        Malformed{"twice", "begin form\n  name : B\n  name : C\nend\n", 22, ARError::DefinitionBad},
        Malformed{"unclosed", "begin form\n  name : B\n", 20, ARError::DefinitionBad},
        Malformed{"unknown_kind", "begin widget\n  name : F\nend\n", 20, ARError::DefinitionBad},
        Malformed{"line_outside", "name : loose\n", 20, ARError::DefinitionBad},
        Malformed{"block_for_line", "begin form\n  begin name\n  end\nend\n", 21,
                  ARError::DefinitionBad},
        Malformed{"bad_qualification",
                  "begin active link\n  name : A\n  form : Good\n  run if : 'Nothing' = 1\nend\n",
                  23, ARError::DefinitionBad},
        Malformed{"missing_form", "begin active link\n  name : A\n  form : Gone\nend\n", 20,
                  ARError::DefinitionInconsistent},
        Malformed{"duplicate_field_id",
                  "begin form\n  name : B\n  begin field\n    id : 1\n    name : X\n  end\n"
                  "  begin field\n    id : 1\n    name : Y\n  end\nend\n",
                  26, ARError::DefinitionBad},
        Malformed{"duplicate_field_name",
                  "begin form\n  name : B\n  begin field\n    id : 1\n    name : X\n  end\n"
                  "  begin field\n    id : 2\n    name : X\n  end\nend\n",
                  26, ARError::DefinitionBad},
        Malformed{"field_id_0",
                  "begin form\n  name : B\n  begin field\n    id : 0\n    name : X\n"
                  "  end\nend\n",
                  22, ARError::DefinitionBad},
        Malformed{"field_name_too_long",
                  "begin form\n  name : B\n  begin field\n    id : 1\n    name : A\n  end\n"
                  "  begin field\n    id : 2\n    name : " +
                      std::string(300, 'n') + "\n  end\nend\n",
                  26, ARError::DefinitionBad},
        Malformed{"duplicate_view_id",
                  "begin form\n  name : B\n  begin view\n    id : 5\n  end\n  begin view\n"
                  "    id : 5\n  end\nend\n",
                  25, ARError::DefinitionBad},
        Malformed{"form_type_9", "begin form\n  name : B\n  type : 9\nend\n", 22,
                  ARError::DefinitionBad},
        Malformed{"action_type_99",
                  "begin active link\n  name : A\n  form : Good\n  begin action\n    type : 99\n"
                  "  end\nend\n",
                  24, ARError::DefinitionBad},
        Malformed{"filter_action_type_99",
                  "begin filter\n  name : F\n  form : Good\n  begin action\n    type : 99\n"
                  "  end\nend\n",
                  24, ARError::DefinitionBad},
        Malformed{"filter_message_type_7",
                  "begin filter\n  name : F\n  form : Good\n  begin action\n    type : 2\n"
                  "    message type : 7\n  end\nend\n",
                  25, ARError::DefinitionBad},
        Malformed{"active_link_message_type_3",
                  "begin active link\n  name : A\n  form : Good\n  begin action\n    type : 4\n"
                  "    message type : 3\n  end\nend\n",
                  25, ARError::DefinitionBad},
        Malformed{"order_past_any_int",
                  "begin active link\n  name : A\n  order : 4294967295\n  form : Good\nend\n", 22,
                  ARError::DefinitionBad},
        Malformed{"filter_order_1001",
                  "begin filter\n  name : F\n  order : 1001\n  form : Good\nend\n", 22,
                  ARError::DefinitionBad},
        Malformed{"access_code_7",
                  "begin form\n  name : B\n  begin permission\n    group : 1\n    access : 7\n"
                  "  end\nend\n",
                  24, ARError::DefinitionBad},
        Malformed{"entry_of_missing_field",
                  "begin entry\n  form : Good\n  value : 7 : 0\n  value : 99 : x\nend\n", 23,
                  ARError::DefinitionInconsistent},
        Malformed{"entry_bad_number", "begin entry\n  form : Good\n  value : 7 : x\nend\n", 22,
                  ARError::DefinitionBad},
        Malformed{"entry_field_twice",
                  "begin entry\n  form : Good\n  value : 7 : 0\n  value : 7 : 0\nend\n", 23,
                  ARError::BadArgument},
        Malformed{"carriage_return_inside_a_line", "begin form\r  name : B\rend\r", 20,
                  ARError::DefinitionBad},
        Malformed{"menu_key_of_another_type",
                  "begin menu\n  name : M\n  type : 1\n  form : Good\nend\n", 23,
                  ARError::DefinitionBad},
        Malformed{"menu_item_as_line", "begin menu\n  name : M\n  type : 1\n  item : x\nend\n", 23,
                  ARError::DefinitionBad},
        Malformed{"menu_bad_qualification",
                  "begin menu\n  name : M\n  type : 2\n  form : Good\n"
                  "  qualification : 'Nothing' = 1\n  label field : 1\nend\n",
                  24, ARError::DefinitionBad},
        Malformed{"menu_unknown_type", "begin menu\n  name : M\n  type : 9\nend\n", 22,
                  ARError::DefinitionBad},
        Malformed{"menu_unknown_refresh",
                  "begin menu\n  name : M\n  type : 1\n  refresh : 0\nend\n", 23,
                  ARError::DefinitionBad},
        Malformed{"container_unknown_type", "begin container\n  name : C\n  type : 6\nend\n", 22,
                  ARError::DefinitionBad},
        Malformed{"menu_nested_too_deep",
                  "begin menu\n  name : M\n  type : 1\n" +
                      [] {
                        // Builds 120 items, each opened inside the one before and none of them
                        // closed. The expected error shows that the depth limit stops the reader
                        // before it gets to the end of the text and finds the open blocks.
                        std::string items;
                        for (int i = 0; i < 120; ++i) items += "begin item\nlabel : x\ntype : 2\n";
                        return items;
                      }(),
                  20 + 3 + 3 * 99, ARError::DefinitionBad},
        Malformed{"container_unknown_key",
                  "begin container\n  name : C\n  type : 1\n  colour : red\nend\n", 23,
                  ARError::DefinitionBad},
        Malformed{"container_of_a_missing_active_link",
                  "begin container\n  name : C\n  type : 1\n  owning form : Good\n"
                  "  begin reference\n    type : 5\n    name : Gone\n  end\nend\n",
                  20, ARError::DefinitionInconsistent},
        Malformed{"containers_holding_each_other",
                  "begin container\n  name : A\n  type : 3\n  begin reference\n    type : 6\n"
                  "    name : B\n  end\nend\nbegin container\n  name : B\n  type : 3\n"
                  "  begin reference\n    type : 6\n    name : A\n  end\nend\n",
                  20, ARError::DefinitionBad},
        Malformed{"entry_value_of_another_type",
                  "begin entry\n  form : Good\n  value : 7 : New\nend\n", 22,
                  ARError::DefinitionBad},
        Malformed{"entry_value_without_field", "begin entry\n  form : Good\n  value : 7 = 1\nend\n",
                  22, ARError::DefinitionBad},
        Malformed{"entry_block_inside", "begin entry\n  form : Good\n  begin value\n  end\nend\n",
                  22, ARError::DefinitionBad},
        Malformed{"image_not_base64",
                  "begin image\n  name : I\n  type : png\n  content : iVBORw0K\n"
                  "  content : not*base64\nend\n",
                  24, ARError::DefinitionBad},
        Malformed{"image_type_no_extension",
                  "begin image\n  name : I\n  type : ../../x\n  content : iVBORw0K\nend\n", 20,
                  ARError::BadArgument},
        Malformed{
            "image_name_too_long",
            "begin image\n  name : "
            "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
            "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
            "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
            "\n  type : png\nend\n",
            20, ARError::BadArgument},
        Malformed{"image_unknown_key", "begin image\n  name : I\n  type : png\n  width : 10\nend\n",
                  23, ARError::DefinitionBad},
        Malformed{"filter_unknown_key",
                  "begin filter\n  name : F\n  form : Good\n  colour : red\nend\n", 23,
                  ARError::DefinitionBad},
        Malformed{"filter_action_value",
                  "begin filter\n  name : F\n  form : Good\n  begin action\n    type : 1\n"
                  "    mechanism : email\n  end\nend\n",
                  25, ARError::DefinitionBad},
        Malformed{"filter_mail_twice",
                  "begin filter\n  name : F\n  form : Good\n  begin action\n    type : 1\n"
                  "    begin mail\n    end\n    begin mail\n    end\n  end\nend\n",
                  27, ARError::DefinitionBad},
        Malformed{"filter_missing_form", "begin filter\n  name : F\n  form : Gone\nend\n", 20,
                  ARError::DefinitionInconsistent},
        Malformed{"escalation_bad_run_if",
                  "begin escalation\n  name : E\n  form : Good\n  run if : 'Nothing' = 1\nend\n",
                  23, ARError::DefinitionBad},
        Malformed{"escalation_filter_key",
                  "begin escalation\n  name : E\n  form : Good\n  operation mask : 4\nend\n", 23,
                  ARError::DefinitionBad},
        Malformed{"escalation_bad_schedule",
                  "begin escalation\n  name : E\n  form : Good\n  schedule : 2\n"
                  "  weekdays : 200\nend\n",
                  20, ARError::BadArgument},
        Malformed{"escalation_name_too_long",
                  "begin escalation\n  name : " + std::string(255, 'n') + "\n  form : Good\nend\n",
                  20, ARError::BadArgument}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DefinitionTextTest, NamesWithQuotesSlashesAndOtherLettersComeBack) {
  // The bytes C3 A9 are one accented letter in UTF-8. A hexadecimal escape runs on for as long as
  // hexadecimal digits follow, and the "t" after it is none, so the literal needs no split there.
  const std::string name = "O'Brien's 100% / \xC3\xA9t\xC3\xA9 \\ \"quoted\"";
  std::string text = kGoodForm;
  // The first "Good" in the text is the form's name, and 4 is its length. The name goes in escaped
  // as the text format wants it, while the calls below use the plain name, so they succeed only if
  // import has undone the escaping.
  text.replace(text.find("Good"), 4, EscapeTextValue(name));
  ARStatusList status;
  ASSERT_TRUE(ImportDefinitionText(m_store->Db(), text, &status));
  std::string exported;
  ASSERT_TRUE(
      ExportDefinitionText(m_store->Db(), {{AR_STRUCT_ITEM_SCHEMA, name}}, &exported, &status));
  ASSERT_TRUE(ReadForm(m_store->Db(), name));
  // The exported text goes into a second, empty server, so its form can only come from that text.
  // The two exports are compared with each other because the text imported first has no header and
  // spells out the default type, so it would not equal an export.
  auto second = m_servers.CreateServer("second");
  ASSERT_TRUE(ImportDefinitionText(second->Db(), exported, &status));
  std::string again;
  ASSERT_TRUE(ExportDefinitionText(second->Db(), {{AR_STRUCT_ITEM_SCHEMA, name}}, &again, &status));
  EXPECT_EQ(again, exported);
}

TEST_F(DefinitionTextTest, AnImagesBytesAndAnEntrysValuesComeBack) {
  ARImageDefinition image;
  image.name = "Every Byte";
  image.imageType = "bmp";
  // 300 bytes run through 0 to 255 and then 0 to 43, so each byte value occurs, zero and line
  // breaks among them, and the content is too long for one line of text.
  for (int i = 0; i < 300; ++i) image.content.bytes.push_back(static_cast<std::uint8_t>(i));
  image.info.timestamp = 1700000000;
  // The other end of the range: an image without content must come back as well, and not be
  // dropped or refused.
  ARImageDefinition empty;
  empty.name = "No Bytes";
  empty.imageType = "gif";
  // Value 9 lies past the only label of Status and still has to come back as the number 9. The
  // second entry has no value for field 7 and must come back without one. The entries stand in the
  // order of their request IDs, which is the order the export is expected to give.
  const std::string entries =
      "begin entry\n  form : Good\n  value : 1 : 000000000000007\n  value : 7 : 9\nend\n"
      "begin entry\n  form : Good\n  value : 1 : 000000000000008\nend\n";
  StoreFieldCatalog catalog(m_store->Db());
  // The expected text is made by WriteImageText itself. Its order, first the two images and then
  // the entries, has to match the order of the items exported below.
  const std::string tail =
      WriteImageText(image, catalog) + WriteImageText(empty, catalog) + entries;
  const std::string text = std::string(kDefinitionTextHeader) + kGoodForm + tail;
  ARStatusList status;
  ASSERT_TRUE(ImportDefinitionText(m_store->Db(), text, &status))
      << status.statusList.at(0).appendedText.value_or("");
  std::string exported;
  // Only definitions are written here. The entries are added to the same string by
  // AppendEntryText, which must therefore run after this call.
  ASSERT_TRUE(ExportDefinitionText(m_store->Db(),
                                   {{AR_STRUCT_ITEM_SCHEMA, "Good"},
                                    {AR_STRUCT_ITEM_IMAGE, "Every Byte"},
                                    {AR_STRUCT_ITEM_IMAGE, "No Bytes"}},
                                   &exported, &status));
  ASSERT_TRUE(AppendEntryText(m_store->Db(), {"Good"}, &exported, &status));
  // Only the end is compared, because the form before it comes back without the type line that
  // kGoodForm contains.
  EXPECT_TRUE(exported.ends_with(tail)) << exported;
  EXPECT_EQ(ReadImages(m_store->Db(), {"Every Byte"}).front(), image);
  // A round trip would succeed with lines of any length, so the layout is checked on its own: the
  // first content line holds 76 base64 characters, which are the bytes 0 to 56, three bytes to
  // four characters.
  const std::string lines = WriteImageText(image, catalog);
  EXPECT_NE(
      lines.find("  content : "
                 "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4\n"),
      std::string::npos)
      << lines;
  // A form that does not exist is an error, and not the same as a form without entries.
  EXPECT_FALSE(AppendEntryText(m_store->Db(), {"Gone"}, &exported, &status));
  EXPECT_TRUE(HasARError(status, ARError::FormMissing));
}

// Import makes the forms' data tables together, yet an entry finds its form's table wherever it
// stands in the text, and a form without entries has its table at the end.
TEST_F(DefinitionTextTest, EntriesFindTheirTablesWhereverTheirFormsStandInTheText) {
  // The later forms are copies of the good one under other names. The field ids are the same in
  // each, which is allowed because they need to be unique only within one form.
  std::string later = kGoodForm;
  later.replace(later.find("Good"), 4, "Later");
  std::string empty = kGoodForm;
  empty.replace(empty.find("Good"), 4, "Empty");
  // The order covers three cases: an entry right after its form, an entry of Good after another
  // form has begun, and a form at the end that has no entry at all.
  const std::string text =
      std::string(kDefinitionTextHeader) + kGoodForm +
      "begin entry\n  form : Good\n  value : 7 : 0\nend\n" + later +
      "begin entry\n  form : Later\n  value : 7 : 0\nend\n"
      "begin entry\n  form : Good\n  value : 7 : 0\nend\n" + empty;
  ARStatusList status;
  ASSERT_TRUE(ImportDefinitionText(m_store->Db(), text, &status))
      << status.statusList.at(0).appendedText.value_or("");
  for (const auto& [form, entries] :
       {std::pair{"Good", 2u}, std::pair{"Later", 1u}, std::pair{"Empty", 0u}}) {
    const auto id = FormIdOf(m_store->Db(), form);
    ASSERT_TRUE(id) << form;
    // COUNT(C1) passes over nulls, so a counted row has a value in C1, although the entries in the
    // text give a value for field 7 only.
    auto count = m_store->Db().Prepare("SELECT COUNT(C1) FROM T" + std::to_string(*id));
    // For the form without entries this step is the real check: a count of 0 needs a table to
    // count in, and a missing table would fail here.
    ASSERT_TRUE(count.Step()) << form << ": " << m_store->Db().Error();
    EXPECT_EQ(count.Int(0), entries) << form;
  }
}

// The good form as the server writes it: without its type, which is the default.
std::string WrittenGoodForm() {
  std::string text = kGoodForm;
  // The line is 11 characters long with its two leading spaces and its line break. The spaces and
  // the break in the search text keep it from matching the "data type : 6" lines.
  text.erase(text.find("  type : 1\n"), 11);
  return text;
}

// Exports the objects of a text and compares: export after import gives the text back.
void ExpectTheSameTextBack(Database& db, const std::string& text,
                           const std::vector<std::pair<std::uint32_t, std::string>>& items) {
  // The text is passed without the header, which is added for the comparison, and the items must
  // be listed in the order in which the text holds them. A failed ASSERT leaves only this helper,
  // so the calling test still goes on with its next line.
  ARStatusList status;
  ASSERT_TRUE(ImportDefinitionText(db, text, &status))
      << (status.empty() ? "" : status.statusList[0].appendedText.value_or(""));
  std::string exported;
  ASSERT_TRUE(ExportDefinitionText(db, items, &exported, &status));
  EXPECT_EQ(exported, std::string(kDefinitionTextHeader) + text);
}

TEST_F(DefinitionTextTest, ASelfJoinNamesItsSecondaryMembersFieldsAsTheScreensOnes) {
  // Both members are the same form, so the form's name cannot tell them apart. In the criteria
  // 'Good'.'Request ID' is the field of the primary member, and $Status$ that of the secondary
  // one.
  const std::string join =
      "begin form\n"
      "  name : Good Pairs\n"
      "  type : 2\n"
      "  join primary : Good\n"
      "  join secondary : Good\n"
      "  join criteria : 'Good'.'Request ID' = $Status$ AND $Request ID$ != 'Good'.'Status'\n"
      "end\n";
  ExpectTheSameTextBack(m_store->Db(), WrittenGoodForm() + join,
                        {{AR_STRUCT_ITEM_SCHEMA, "Good"}, {AR_STRUCT_ITEM_SCHEMA, "Good Pairs"}});
  const auto stored = ReadForm(m_store->Db(), "Good Pairs");
  ASSERT_TRUE(stored);
  // The criteria are two comparisons joined by AND, and this is the first of them. The stored tags
  // are checked because a reader and a writer that both swapped the members would still give the
  // same text.
  const auto& first = stored->form.schema.join.joinQual.operands.at(0).relOp;
  EXPECT_EQ(first.operand1.tag, AR_FIELD);
  EXPECT_EQ(first.operand1.fieldId, 1u);
  EXPECT_EQ(first.operand2.tag, AR_FIELD_CURRENT);
  EXPECT_EQ(first.operand2.fieldId, 7u);
}

TEST_F(DefinitionTextTest, PushAndWindowQualificationsReadTheirFieldsOnBothForms) {
  // 'Code' is a field of the target form only, $Status$ one of the workflow's own form only.
  const std::string text = WrittenGoodForm() +
                           "begin form\n"
                           "  name : Other\n"
                           "  begin field\n"
                           "    id : 536870999\n"
                           "    name : Code\n"
                           "  end\n"
                           "end\n"
                           "begin active link\n"
                           "  name : Both Forms\n"
                           "  form : Good\n"
                           "  begin action\n"
                           "    type : 7\n"
                           "    begin push\n"
                           "      form : Other\n"
                           "      qualification : 'Code' = $Status$\n"
                           "      field : 536870999\n"
                           "      value : $Request ID$\n"
                           "    end\n"
                           "  end\n"
                           "  begin action\n"
                           "    type : 10\n"
                           "    form : Other\n"
                           "    qualification : 'Code' != $Status$\n"
                           "  end\n"
                           "end\n"
                           "begin filter\n"
                           "  name : Both Forms\n"
                           "  form : Good\n"
                           "  begin action\n"
                           "    type : 6\n"
                           "    begin push\n"
                           "      form : Other\n"
                           "      qualification : 'Code' = $Status$\n"
                           "      field : 536870999\n"
                           "    end\n"
                           "  end\n"
                           "end\n";
  ExpectTheSameTextBack(m_store->Db(), text,
                        {{AR_STRUCT_ITEM_SCHEMA, "Good"},
                         {AR_STRUCT_ITEM_SCHEMA, "Other"},
                         {AR_STRUCT_ITEM_ACTIVE_LINK, "Both Forms"},
                         {AR_STRUCT_ITEM_FILTER, "Both Forms"}});
  ARControlStruct admin = AdministratorControl("hd");
  ARActiveLinkActionList actions;
  ARStatusList status;
  // The outputs are told apart by position alone, and nullptr is passed for those the test does
  // not need. Only the list of actions is asked for.
  ASSERT_EQ(ARGetActiveLink(&admin, "Both Forms", nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, &actions, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr, &status),
            AR_RETURN_OK);
  const auto& push = actions.actionList.at(0).pushFields.pushFieldsList.at(0).field.qualifier;
  // 'Code' has become field 536870999 of the form pushed to, and $Status$ field 7 with the tag for
  // the workflow's own form.
  EXPECT_EQ(push.relOp.operand1.fieldId, 536870999u);
  EXPECT_EQ(push.relOp.operand2.tag, AR_FIELD_CURRENT);
  EXPECT_EQ(push.relOp.operand2.fieldId, 7u);
  // The second action keeps its qualification in another structure, so the lookup on the own form
  // is checked there separately.
  EXPECT_EQ(actions.actionList.at(1).openDlg.query.relOp.operand2.fieldId, 7u);
}

TEST_F(DefinitionTextTest, ExportOfAMissingObjectGivesItsNumberAndNoText) {
  // Each type is paired with its own error for a name that does not exist. The number 99 is none
  // of the types used here, so its error is about the type and not about the name.
  const std::pair<std::uint32_t, ARError> cases[] = {
      {AR_STRUCT_ITEM_SCHEMA, ARError::FormMissing},
      {AR_STRUCT_ITEM_ACTIVE_LINK, ARError::ActiveLinkMissing},
      {AR_STRUCT_ITEM_IMAGE, ARError::ImageMissing},
      {AR_STRUCT_ITEM_FILTER, ARError::FilterMissing},
      {AR_STRUCT_ITEM_ESCALATION, ARError::EscalationMissing},
      {AR_STRUCT_ITEM_CHAR_MENU, ARError::MenuMissing},
      {99, ARError::ExportUnsupported}};
  for (const auto& [type, error] : cases) {
    // The string is filled beforehand so that a failed export can be seen to leave it as it was,
    // neither emptied nor partly written.
    std::string text = "old";
    ARStatusList status;
    EXPECT_FALSE(ExportDefinitionText(m_store->Db(), {{type, "Nothing"}}, &text, &status));
    EXPECT_TRUE(HasARError(status, error)) << type;
    EXPECT_EQ(text, "old");
  }
}

TEST_F(DefinitionTextTest, ImportIsForAdministrators) {
  // The call names the server made in SetUp and goes through the API, where the caller's rights
  // are checked. ImportDefinitionText, used by the other tests, takes no caller at all.
  ARControlStruct user = UserControl("hd");
  ARStatusList status;
  EXPECT_EQ(ARImport(&user, kGoodForm, &status), AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(status, ARError::NotAdministrator));
  ARControlStruct admin = AdministratorControl("hd");
  // The same text succeeds for an administrator, so the refusal above was due to the user and not
  // to the text.
  EXPECT_EQ(ARImport(&admin, kGoodForm, &status), AR_RETURN_OK);
  // The status still held the refusal before this call, so an empty one shows that a successful
  // import clears it.
  EXPECT_TRUE(status.empty());
  EXPECT_EQ(Count(m_store->Db(), "arschema"), 1u);
}

}  // namespace
