/*
 * Pins the SQL that the active link statement builders return, by comparing strings without
 * running them on a database. The builders for lists return a text and an alias: the text keeps a
 * %s ahead of its ORDER BY for one further condition, and the alias names a joined table that has
 * a schemaId to put that condition on. Builders that choose by the name of a criterion or action
 * give an empty result for a name they do not know. The look-up builders in the later tests return
 * plain strings with no %s.
 */
#include "loaders/active_link_statements.h"

#include <gtest/gtest.h>

#include "loaders/whole_server_lookups.h"

namespace veltrane {
namespace {

// The texts other tools and the server's logs see, blank for blank.
TEST(ActiveLinkStatementsTest, KeepTheirExactSpelling) {
  // Blanks count here: most texts have two after a.alOrder, the Execute On text has one, and the
  // Set Fields text has one before the comma after d.name, so tidying a literal breaks its
  // comparison. The Modified Since case passes 0x1'0000'0005, which is 2^32 + 5, and expects 5,
  // because only the low 32 bits of the time reach the SQL.
  const struct {
    ActiveLinkStatement statement;
    const char* text;
    // The letter differs with the joins: arschema is c in most texts but d in the action texts,
    // where the action table takes a, and the by-field statement uses b, the mapping table.
    const char* alias;
  } cases[] = {
      {*ActiveLinkListStatement("All"),
       "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
       "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged FROM "
       "actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND c.schemaId = "
       "b.schemaId %s ORDER BY a.name",
       "c"},
      {ActiveLinkByFieldStatement("536870925"),
       "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
       "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged FROM "
       "actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND c.schemaId = "
       "b.schemaId AND (a.controlfieldId = 536870925 OR a.fieldId = 536870925) %s ORDER BY a.name",
       "b"},
      {ActiveLinkModifiedSinceStatement(0x1'0000'0005),
       "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
       "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged FROM "
       "actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND c.schemaId = "
       "b.schemaId AND a.timestamp >= 5 %s ORDER BY a.name",
       "c"},
      {ActiveLinkExecuteOnStatement(10),
       "SELECT a.name, a.alOrder, a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
       "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged FROM "
       "actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = b.actlinkId AND c.schemaId = "
       "b.schemaId AND a.executeMask > 0 AND a.controlfieldId > 0 %s ORDER BY a.name",
       "c"},
      {*ActiveLinkTextStatement("Change History"),
       "SELECT a.name, a.alOrder,  a.actlinkId, a.executeMask, a.controlfieldId, a.fieldId, "
       "a.enable, b.schemaId, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged, "
       "a.changeDiary FROM actlink a, actlink_mapping b, arschema c WHERE a.actlinkId = "
       "b.actlinkId AND c.schemaId = b.schemaId %s ORDER BY a.name",
       "c"},
      {*ActiveLinkActionStatement("Call Guide"),
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name, b.lastChanged FROM "
       "actlink_call a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = b.actlinkId "
       "AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId %s ORDER BY b.name",
       "d"},
      {*ActiveLinkActionStatement("Set Fields"),
       "SELECT b.name, b.alOrder, a.actlinkId, b.executeMask, b.controlfieldId, b.fieldId, "
       "b.enable, c.schemaId, b.helpText, b.queryShort, b.timestamp, d.name , b.lastChanged FROM "
       "actlink_set a, actlink b, actlink_mapping c, arschema d WHERE a.actlinkId = b.actlinkId "
       "AND c.actlinkId = b.actlinkId AND d.schemaId = c.schemaId %s ORDER BY b.name",
       "d"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.statement.text, c.text);
    EXPECT_EQ(c.statement.alias, c.alias);
  }
}

TEST(ActiveLinkStatementsTest, TypedTextHasItsQuotesDoubled) {
  // The fragment runs on to the %s, so it also shows that the placeholder follows the closing
  // quote and is not swallowed by the literal.
  EXPECT_NE(ActiveLinkModifiedByStatement("O'Brien").text.find("a.lastChanged = 'O''Brien' %s"),
            std::string::npos);
  // Percent signs stay as LIKE wildcards and only the quote is doubled. The text then holds
  // percent signs besides the one in %s, so it cannot be used as a printf format as it stands.
  EXPECT_NE(ActiveLinkByNameStatement("%'%").text.find("a.name LIKE '%''%' %s"), std::string::npos);
}

TEST(ActiveLinkStatementsTest, OnlyKnownCriteriaAndActionsHaveStatements) {
  // Name takes typed text and has a builder of its own, ActiveLinkByNameStatement, so the list
  // builder returns nothing for it.
  EXPECT_FALSE(ActiveLinkListStatement("Name"));
  EXPECT_FALSE(ActiveLinkActionStatement("Log To File"));
  EXPECT_FALSE(ActiveLinkTextStatement("Name"));
  // The table name does not follow from the action name: Service reads actlink_serviceaction. The
  // trailing alias and comma make sure that the whole table name is matched.
  EXPECT_NE(ActiveLinkActionStatement("Service")->text.find("FROM actlink_serviceaction a,"),
            std::string::npos);
}

// A block's look-ups: each field is looked up on its own active link's form only, and the
// primary form comes from the same join, at mapping position 0.
TEST(ActiveLinkStatementsTest, BlockLookupsReadEachActiveLinksOwnForms) {
  // The test on objIndex stands in the join to arschema and not in the WHERE. An active link
  // mapped at positions 0 and 1 thus gives two rows, the second with a null form name but still
  // with the field names of its own form. Moved to the WHERE, the test would lose that second row.
  EXPECT_EQ(ActiveLinkBlockLookupsStatement("3, 17"),
            "SELECT a.actlinkId, b.objIndex, e.name, b.schemaId, a.controlfieldId, c.fieldName, "
            "a.fieldId, d.fieldName FROM actlink a JOIN actlink_mapping b ON b.actlinkId = "
            "a.actlinkId LEFT JOIN arschema e ON b.objIndex = 0 AND e.schemaId = b.schemaId LEFT "
            "JOIN field c ON c.schemaId = b.schemaId AND c.fieldId = a.controlfieldId LEFT JOIN "
            "field d ON d.schemaId = b.schemaId AND d.fieldId = a.fieldId WHERE a.actlinkId IN "
            "(3, 17)");
  // Counts actlink without the mapping table, so an active link on two forms counts once.
  EXPECT_EQ(ActiveLinkCountStatement(), "SELECT count(*) FROM actlink");
}

// The look-ups of every active link: the primary forms, and each pair of form and control or
// focus field once, only of the columns shown.
TEST(ActiveLinkStatementsTest, EveryLookUpReadsEachFormAndFieldOnce) {
  EXPECT_EQ(ActiveLinkPrimaryFormIdsStatement(),
            "SELECT actlinkId, schemaId FROM actlink_mapping WHERE objIndex = 0");
  EXPECT_EQ(FormNamesStatement(), "SELECT schemaId, name FROM arschema");
  // A field id of 0 is left out as no field, and DISTINCT folds active links that share both form
  // and field into one pair.
  const std::string control =
      "SELECT DISTINCT b.schemaId, a.controlfieldId AS fieldId FROM actlink a, actlink_mapping b "
      "WHERE b.actlinkId = a.actlinkId AND a.controlfieldId <> 0";
  // Renamed to fieldId like the control half, so that p.fieldId in the outer query works whichever
  // half comes first or stands alone.
  const std::string focus =
      "SELECT DISTINCT b.schemaId, a.fieldId AS fieldId FROM actlink a, actlink_mapping b WHERE "
      "b.actlinkId = a.actlinkId AND a.fieldId <> 0";
  const auto named = [](const std::string& pairs) {
    return "SELECT f.schemaId, f.fieldId, f.fieldName FROM (" + pairs +
           ") p, field f WHERE f.schemaId = p.schemaId AND f.fieldId = p.fieldId";
  };
  // UNION without ALL drops a pair found in both halves, so a field that is control field in one
  // active link and focus field in another is read once for that form.
  EXPECT_EQ(ActiveLinkFieldNamesStatement(true, true), named(control + " UNION " + focus));
  EXPECT_EQ(ActiveLinkFieldNamesStatement(true, false), named(control));
  EXPECT_EQ(ActiveLinkFieldNamesStatement(false, true), named(focus));
}

// Each action table gives its rows the type of its actions.
TEST(ActiveLinkStatementsTest, ActionTypesComeFromEachActionTable) {
  // Index and type share one number, index * 32 + type. Index 2 in actlink_serviceaction gives 2 *
  // 32 + 18 = 82, and 82 / 32 = 2 with remainder 18 gives both back. This works only while the
  // types stay below 32.
  const std::string statement = ActiveLinkActionTypesStatement();
  const std::string first =
      "SELECT actlinkId, actionIndex * 32 + 1 FROM actlink_macro UNION ALL SELECT actlinkId, "
      "actionIndex * 32 + 2 FROM actlink_set UNION ALL SELECT actlinkId, ";
  EXPECT_EQ(statement.substr(0, first.size()), first);
  const std::string last =
      " UNION ALL SELECT actlinkId, actionIndex * 32 + 18 FROM actlink_serviceaction";
  // Must stop the test when it fails: with a shorter statement the unsigned subtraction below
  // would wrap round and substr would throw.
  ASSERT_GT(statement.size(), last.size());
  EXPECT_EQ(statement.substr(statement.size() - last.size()), last);
  // The leading plus keeps type 3 from matching inside 13, and the blank at the end keeps a longer
  // table name from passing.
  for (const char* part : {" + 3 FROM actlink_process ", " + 7 FROM actlink_push ",
                           " + 13 FROM actlink_call ", " + 17 FROM actlink_gotoaction "}) {
    EXPECT_NE(statement.find(part), std::string::npos) << part;
  }
}

}  // namespace
}  // namespace veltrane
