// The demo server: built from demo/, it answers every statement the program's login, access
// layer and active link, form and field loaders send, and its active links meet every
// criterion of the active link search.

#include "arserver/demo_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "arvocab/ar_errors.h"
#include "arapi/ar_operations.h"
#include "support/demo_server_suite.h"
#include "support/demo_statements.h"
#include "support/test_server.h"

namespace {

using namespace arapi;
using namespace veltrane::testing;

const char* const kActiveLinkColumns =
    "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
    "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged";
const char* const kActiveLinkJoin =
    " FROM actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND "
    "c.schemaId = b.schemaId";
const char* const kFormColumns =
    "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, lastChanged";
const char* const kFieldColumns =
    "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, b.name, "
    "a.lastChanged, a.schemaId";

std::vector<DemoStatement> Statements() {
  const std::string al = kActiveLinkColumns;
  const std::string join = kActiveLinkJoin;
  std::vector<std::pair<std::string, std::pair<std::string, bool>>> list = {
      {"login", {"SELECT schemaId FROM arschema", true}},
      {"default_view",
       {"SELECT a.vuiId FROM vui a, arschema b WHERE a.schemaId = b.schemaId AND a.vuiName = "
        "b.defaultVui AND b.name = 'HD Incident'",
        true}},
      {"default_view_quoted",
       {"SELECT a.vuiId FROM vui a, arschema b WHERE a.schemaId = b.schemaId AND a.vuiName = "
        "b.defaultVui AND b.name = 'O''Brien''s Form'",
        false}},
      {"al_all", {al + join + " {viewby:c} ORDER BY a.name", true}},
      {"al_enabled", {al + join + " AND a.enable = 1 {viewby:c} ORDER BY a.name", true}},
      {"al_disabled", {al + join + " AND a.enable = 0 {viewby:c} ORDER BY a.name", true}},
      {"al_no_execute_on",
       {al + join +
            " AND (a.executeMask = 0 OR a.executeMask = 1) AND a.controlfieldId <= 0 "
            "{viewby:c} ORDER BY a.name",
        true}},
      {"al_modified_since",
       {al + join + " AND a.timestamp >= {since} {viewby:c} ORDER BY a.name", true}},
      {"al_modified_by",
       {al + join + " AND a.lastChanged = 'Support' {viewby:c} ORDER BY a.name", true}},
      {"al_modified_by_quote",
       {al + join + " AND a.lastChanged = 'O''Brien' {viewby:c} ORDER BY a.name", false}},
      {"al_name", {al + join + " AND a.name LIKE 'HD:Incident%' {viewby:c} ORDER BY a.name", true}},
      {"al_field",
       {al + join +
            " AND (a.controlfieldId = {field} OR a.fieldId = {field}) {viewby:b} ORDER BY a.name",
        true}},
      {"al_help_text", {al + ", a.helpText" + join + " {viewby:c} ORDER BY a.name", true}},
      {"al_change_history", {al + ", a.changeDiary" + join + " {viewby:c} ORDER BY a.name", true}},
      {"al_execute_on", {al + join + " AND a.executeMask > 0 {viewby:c} ORDER BY a.name", true}},
      {"al_execute_on_button",
       {al + join + " AND a.executeMask > 0 AND a.controlfieldId > 0 {viewby:c} ORDER BY a.name",
        true}},
      {"al_field_name",
       {"SELECT fieldName FROM field WHERE fieldId = 8 AND schemaId = {id:HD Incident}", true}},
      {"al_primary_form",
       {"SELECT b.name FROM actlink_mapping a, arschema b WHERE a.objIndex = 0 AND a.actlinkId = 1 "
        "AND b.schemaId = a.schemaId",
        true}},
      {"forms_all", {std::string(kFormColumns) + " FROM arschema", true}},
      {"forms_regular_count_check",
       {std::string(kFormColumns) + " FROM arschema WHERE schemaType = 1", true}},
      {"forms_name", {std::string(kFormColumns) + " FROM arschema WHERE name LIKE 'HD%'", true}},
      {"forms_modified_by",
       {std::string(kFormColumns) + " FROM arschema WHERE lastChanged = 'Demo'", true}},
      {"forms_modified_since",
       {std::string(kFormColumns) + " FROM arschema WHERE timestamp >= {since}", true}},
      {"forms_change_history", {std::string(kFormColumns) + ", changeDiary FROM arschema", true}},
      {"forms_help_text", {std::string(kFormColumns) + ", helpText FROM arschema", true}},
      {"forms_alias",
       {"SELECT b.name, b.schemaId, b.schemaType, b.numFields, b.numVuis, b.helpText, b.timestamp, "
        "b.lastChanged, a.propShort, a.propLong FROM field_dispprop a, arschema b WHERE "
        "(a.propShort LIKE '%Incidents%' OR a.propLong LIKE '%Incidents%') AND b.schemaId = "
        "a.schemaId ORDER BY b.name",
        true}},
      {"forms_count", {"SELECT COUNT(C1) FROM T{id:HD Incident}", true}},
      {"forms_count_join", {"SELECT COUNT(C1) FROM T{id:HD Incident Customer}", true}},
      {"fields_all",
       {std::string(kFieldColumns) +
            " FROM field a, arschema b WHERE a.fieldId != 15 AND b.schemaId = "
            "a.schemaId {viewby:b}",
        true}},
      {"fields_data_only",
       {std::string(kFieldColumns) +
            " FROM field a, arschema b WHERE b.schemaId = a.schemaId AND a.fOption != 4 AND "
            "a.datatype != 37 AND a.datatype != 31 AND a.datatype != 32 AND a.datatype != 33 AND "
            "a.datatype != 34 AND a.datatype != 35 AND a.datatype != 36 AND a.datatype != 42 AND "
            "a.datatype != 43 AND a.fieldId != 15 {viewby:b}",
        true}},
      {"fields_unknown_type",
       {std::string(kFieldColumns) + " FROM field a, arschema b WHERE b.schemaId = a.schemaId AND "
                                     "a.datatype = 1000 AND a.fieldId != 15 {viewby:b}",
        false}},
      {"fields_modified_by",
       {std::string(kFieldColumns) + " FROM field a, arschema b WHERE b.schemaId = a.schemaId AND "
                                     "a.lastChanged = 'Demo' AND a.fieldId != 15 {viewby:b}",
        true}},
      {"fields_modified_since",
       {std::string(kFieldColumns) + " FROM field a, arschema b WHERE b.schemaId = a.schemaId AND "
                                     "a.timestamp >= {since} AND a.fieldId != 15 {viewby:b}",
        true}},
      {"fields_id",
       {std::string(kFieldColumns) + " FROM field a, arschema b WHERE b.schemaId = a.schemaId AND "
                                     "a.fieldId = 8 AND a.fieldId != 15 {viewby:b}",
        true}},
      {"fields_name",
       {std::string(kFieldColumns) + " FROM field a, arschema b WHERE b.schemaId = a.schemaId AND "
                                     "a.fieldName LIKE '%Date%' AND a.fieldId != 15 {viewby:b}",
        true}},
      {"fields_change_history",
       {std::string(kFieldColumns) +
            ", a.changeDiary FROM field a, arschema b WHERE a.fieldId != 15 "
            "AND b.schemaId = a.schemaId {viewby:b}",
        true}},
      {"fields_help_text",
       {std::string(kFieldColumns) +
            ", a.helpText FROM field a, arschema b WHERE a.fieldId != 15 AND "
            "b.schemaId = a.schemaId {viewby:b}",
        true}},
      {"fields_char_details",
       {"SELECT maxLength, qbeMatchOp, charMenu FROM field_char WHERE fieldId = 8 {viewby}", true}},
  };
  for (int type = 1; type <= 5; ++type) {
    list.push_back(
        {"forms_type_" + std::to_string(type),
         {std::string(kFormColumns) + " FROM arschema WHERE schemaType = " + std::to_string(type),
          true}});
  }
  for (const int type :
       {2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 31, 32, 33, 34, 35, 36, 37, 42, 43}) {
    list.push_back({"fields_type_" + std::to_string(type),
                    {std::string(kFieldColumns) +
                         " FROM field a, arschema b WHERE b.schemaId = "
                         "a.schemaId AND a.datatype = " +
                         std::to_string(type) + " AND a.fieldId != 15 {viewby:b}",
                     true}});
  }
  for (const char* table :
       {"actlink_call", "actlink_set_char", "actlink_close", "actlink_commit", "actlink_dde",
        "actlink_sql", "actlink_exit", "actlink_goto", "actlink_gotoaction", "actlink_message",
        "actlink_auto", "actlink_open", "actlink_push", "actlink_macro", "actlink_process",
        "actlink_set", "actlink_wait", "actlink_serviceaction"}) {
    list.push_back({std::string("al_action_") + table,
                    {std::string("SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, "
                                 "b.controlfieldId, b.fieldId, b.enable, c.schemaId, b.helpText, "
                                 "b.queryShort, b.timestamp, d.name , b.lastChanged FROM ") +
                         table +
                         " a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = "
                         "b.actlinkId AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId "
                         "{viewby:d} ORDER BY b.name",
                     true}});
  }
  std::vector<DemoStatement> statements;
  for (const auto& [name, entry] : list) statements.push_back({name, entry.first, entry.second});
  return statements;
}

class DemoServerTest : public DemoServerSuite {
 protected:
  ARValueListList Run(const std::string& sql) { return m_runner.Run(sql); }
  std::string Fill(const std::string& sql) { return m_runner.Fill(sql, {}); }

  DemoStatementRunner m_runner;
  ARControlStruct m_control = AdministratorControl("demo");
};

class DemoStatementTest : public DemoServerTest,
                          public ::testing::WithParamInterface<DemoStatement> {};

TEST_P(DemoStatementTest, RunsWithAndWithoutViewBy) {
  m_runner.ExpectRuns(GetParam(), {"HD Incident", "HD Console"});
}

INSTANTIATE_TEST_SUITE_P(Statements, DemoStatementTest, ::testing::ValuesIn(Statements()),
                         [](const auto& info) { return info.param.name; });

TEST_F(DemoServerTest, EveryExecuteOnSettingHasAnActiveLink) {
  const auto rows = Run("SELECT DISTINCT executeMask FROM actlink");
  std::uint32_t seen = 0;
  for (const auto& row : rows.valueListList)
    seen |= static_cast<std::uint32_t>(row.valueList[0].intVal);
  for (std::uint32_t bit = 1; bit <= AR_EXECUTE_ON_PAGE_COLLAPSE; bit <<= 1) {
    if (bit == 32 || bit == 64) continue;
    EXPECT_NE(seen & bit, 0u) << bit;
  }
}

TEST_F(DemoServerTest, TextSearchesFindHelpTextsAndDiaryUsers) {
  const auto help = Run("SELECT name FROM actlink WHERE helpText LIKE '%guide%'");
  EXPECT_GE(help.numItems(), 1u);
  const auto diary = Run("SELECT name FROM actlink WHERE changeDiary LIKE '%Support%'");
  EXPECT_GE(diary.numItems(), 1u);
  const auto formDiary = Run("SELECT name FROM arschema WHERE changeDiary LIKE '%Demo%'");
  EXPECT_GE(formDiary.numItems(), 1u);
}

TEST_F(DemoServerTest, AFocusFieldThatNoLongerExistsIsAnOrphan) {
  const auto rows =
      Run("SELECT a.name FROM actlink a, actlink_mapping b WHERE a.actlinkId = b.actlinkId AND "
          "a.fieldId > 0 AND NOT EXISTS (SELECT 1 FROM field f WHERE f.schemaId = b.schemaId AND "
          "f.fieldId = a.fieldId)");
  EXPECT_GE(rows.numItems(), 1u);
}

TEST_F(DemoServerTest, RegularFormsHoldRecords) {
  EXPECT_EQ(
      Run(Fill("SELECT COUNT(C1) FROM T{id:HD Incident}")).valueListList.at(0).valueList.at(0),
      ARValueStruct::Integer(2));
}

TEST_F(DemoServerTest, TheUserIsNoAdministrator) {
  ARControlStruct user = ControlFor("demo", arserver::kDemoUser, kTestUserPassword);
  ARValueListList rows;
  ARStatusList status;
  ARGetListSQL(&user, "SELECT 1", 0, &rows, nullptr, &status);
  EXPECT_TRUE(HasARError(status, ARError::SqlNotAllowed));
  ARGroupInfoList groups;
  EXPECT_EQ(ARGetListGroup(&user, nullptr, nullptr, &groups, &status), AR_RETURN_OK);
}

// Reads the names of the exportable blocks of a definition text in order.
std::vector<ARStructItemStruct> ItemsOf(const std::string& text) {
  static const std::map<std::string, std::uint32_t> kTypes = {
      {"begin form", AR_STRUCT_ITEM_SCHEMA},    {"begin active link", AR_STRUCT_ITEM_ACTIVE_LINK},
      {"begin filter", AR_STRUCT_ITEM_FILTER},  {"begin escalation", AR_STRUCT_ITEM_ESCALATION},
      {"begin menu", AR_STRUCT_ITEM_CHAR_MENU}, {"begin container", AR_STRUCT_ITEM_CONTAINER},
      {"begin image", AR_STRUCT_ITEM_IMAGE}};
  std::vector<ARStructItemStruct> items;
  std::uint32_t type = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    if (const auto found = kTypes.find(line); found != kTypes.end()) type = found->second;
    if (type != 0 && line.rfind("  name : ", 0) == 0) {
      items.push_back({type, line.substr(9), {}});
      type = 0;
    }
  }
  return items;
}

// Every demo file of definitions (the records' file has none) comes back as it is written.
TEST_F(DemoServerTest, ExportAfterImportGivesTheSameText) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "demo")) {
    if (entry.path().extension() == ".def") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  int checked = 0;
  for (const auto& file : files) {
    const std::string text = ReadFileBytes(file.string());
    ARStructItemList items{ItemsOf(text)};
    if (items.numItems() == 0) continue;
    std::string exported;
    ARStatusList status;
    ASSERT_EQ(ARExport(&m_control, &items, nullptr, 0, 0, nullptr, &exported, &status),
              AR_RETURN_OK)
        << file;
    EXPECT_EQ(exported, text) << file;
    ++checked;
  }
  EXPECT_GE(checked, 3);
}

}  // namespace
