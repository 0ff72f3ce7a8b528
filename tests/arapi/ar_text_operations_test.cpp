/*
 * Checks the calls that turn stored definitions into text and back: encoding and parsing
 * qualifications, decoding diaries and running the format command. Where an encoded form is
 * expected, the tests read it from the actlink table through QueryShort instead of spelling it
 * out, so they compare the API with what the server stores. The last test follows one stored
 * qualification through two renames of its field, to show that the readable text uses the current
 * name.
 */
#include <gtest/gtest.h>

#include "arapi/ar_operations.h"
#include "arserver/definition_text.h"
#include "arserver/server_store.h"
#include "arvocab/ar_errors.h"
#include "support/demo_server_suite.h"
#include "support/test_server.h"

namespace {

using namespace arapi;
using namespace veltrane::testing;

class TextOperationsTest : public DemoServerSuite {
 protected:
  // Reads the encoded Run If as the table holds it. The name is placed in the statement as it is,
  // so it must not contain a single quote. A failed call or an unknown link gives an empty string.
  std::string QueryShort(const std::string& activeLink) {
    ARControlStruct admin = AdministratorControl("demo");
    ARValueListList rows;
    ARStatusList status;
    ARGetListSQL(&admin, "SELECT queryShort FROM actlink WHERE name = '" + activeLink + "'", 0,
                 &rows, nullptr, &status);
    return rows.numItems() == 1 ? rows.valueListList[0].valueList[0].charVal : std::string();
  }
  ARControlStruct m_control = UserControl("demo");
  ARStatusList m_status;
};

TEST_F(TextOperationsTest, TheEncodedRunIfIsWhatTheTableHolds) {
  ARQualifierStruct query;
  ASSERT_EQ(
      ARGetActiveLink(&m_control, "HD:Incident Require Priority", nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, &query, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
      AR_RETURN_OK);
  std::string encoded;
  ASSERT_EQ(AREncodeARQualifierStruct(&m_control, &query, &encoded, &m_status), AR_RETURN_OK);
  EXPECT_TRUE(m_status.empty());
  // QueryShort answers with an empty string when it finds nothing, so this check keeps the
  // comparison below from passing on two empty strings.
  EXPECT_FALSE(encoded.empty());
  EXPECT_EQ(encoded, QueryShort("HD:Incident Require Priority"));
}

TEST_F(TextOperationsTest, AnAbsentQualificationEncodesToo) {
  std::string encoded = "old";
  // A null qualifier is valid input. The old text must give way to the same encoding that the
  // table holds for HD:Incident Set Defaults.
  EXPECT_EQ(AREncodeARQualifierStruct(&m_control, nullptr, &encoded, &m_status), AR_RETURN_OK);
  EXPECT_TRUE(m_status.empty());
  EXPECT_EQ(encoded, QueryShort("HD:Incident Set Defaults"));
}

TEST_F(TextOperationsTest, LoadQualifierReadsWhatAPersonTypes) {
  ARQualifierStruct qualifier;
  // Field names stand in single quotes and text values in double quotes. AND joins the two
  // comparisons, so it is the operation at the top of the result.
  ASSERT_EQ(ARLoadARQualifierStruct(&m_control, "HD Incident", nullptr,
                                    "'Status' = \"New\" AND 'Priority' > 1", &qualifier, &m_status),
            AR_RETURN_OK);
  EXPECT_TRUE(m_status.empty());
  EXPECT_EQ(qualifier.operation, AR_COND_OP_AND);

  // Empty text is a valid qualification without conditions, and it must replace the AND left by
  // the call before.
  ASSERT_EQ(ARLoadARQualifierStruct(&m_control, "HD Incident", nullptr, "", &qualifier, &m_status),
            AR_RETURN_OK);
  EXPECT_EQ(qualifier.operation, AR_COND_OP_NONE);

  EXPECT_EQ(ARLoadARQualifierStruct(&m_control, "HD Incident", nullptr, "'No Such Field' = 1",
                                    &qualifier, &m_status),
            AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::QualificationBad));
  EXPECT_EQ(qualifier.operation, AR_COND_OP_NONE);
  // The form is looked up even when there is no text to parse, so an unknown form is an error with
  // an empty qualification too.
  EXPECT_EQ(ARLoadARQualifierStruct(&m_control, "No Form", nullptr, "", &qualifier, &m_status),
            AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::FormMissing));
}

TEST_F(TextOperationsTest, ADiaryDecodesIntoItsEntries) {
  std::string diary;
  ASSERT_EQ(
      ARGetActiveLink(&m_control, "HD:Incident Set Defaults", nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, &diary, nullptr, nullptr, nullptr, &m_status),
      AR_RETURN_OK);
  ARDiaryList entries;
  ASSERT_EQ(ARDecodeDiary(&m_control, diary, &entries, &m_status), AR_RETURN_OK);
  ASSERT_EQ(entries.numItems(), 2u);
  EXPECT_EQ(entries.diaryList[0].user, "Demo");
  EXPECT_EQ(entries.diaryList[1].user, "Support");
  EXPECT_EQ(entries.diaryList[1].value, "Reviewed by the support team.");
  // An empty diary is no error: the call succeeds and clears the two entries decoded before.
  ASSERT_EQ(ARDecodeDiary(&m_control, "", &entries, &m_status), AR_RETURN_OK);
  EXPECT_EQ(entries.numItems(), 0u);
}

TEST_F(TextOperationsTest, TheFormatCommandsAnswerWithReadableText) {
  // The command takes the form's name in single quotes, followed by the qualification in its
  // encoded form, exactly as the table stores it.
  const std::string command =
      "Application-Format-Qual 'HD Incident' " + QueryShort("HD:Incident Require Priority");
  int returnStatus = -1;
  std::string reply;
  ASSERT_EQ(ARExecuteProcess(&m_control, command, &returnStatus, &reply, &m_status), AR_RETURN_OK);
  EXPECT_TRUE(m_status.empty());
  EXPECT_NE(reply.find("Priority"), std::string::npos) << reply;
  EXPECT_EQ(
      ARExecuteProcess(&m_control, "Application-Unknown 'x'", &returnStatus, &reply, &m_status),
      AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::ProcessFailed));
  // The reply held text from the successful command, so finding it empty shows that a failed
  // command clears it.
  EXPECT_TRUE(reply.empty());
}

}  // namespace

// The server keeps field names between calls; a change made through this API or by another
// program shows at the next call.
TEST_F(TextOperationsTest, AFieldRenamedMeanwhileShowsItsNewName) {
  // The encoded qualification is read once and used in all three commands. Only the field's name
  // changes in the answers, so the stored form does not depend on that name.
  const std::string qualification = QueryShort("HD:Customer Check Email");
  const std::string command = "Application-Format-Qual 'HD Customer' " + qualification;
  ARControlStruct admin = AdministratorControl("demo");
  int returnStatus = 0;
  std::string text;
  ASSERT_EQ(ARExecuteProcess(&admin, command, &returnStatus, &text, &m_status), AR_RETURN_OK);
  EXPECT_EQ(text, "NOT 'Email' LIKE \"%@%\"");

  std::string form;
  ARStructItemList items;
  items.structItemList.push_back({AR_STRUCT_ITEM_SCHEMA, "HD Customer"});
  ASSERT_EQ(ARExport(&admin, &items, nullptr, 0, 0, nullptr, &form, &m_status), AR_RETURN_OK);
  auto rename = [&](const std::string& from, const std::string& to) {
    // The line end is part of the search, so "Email" cannot match the start of a longer name. The
    // 8 counts "name : " (7) and the line end (1): for "Email", 5 + 8 = 13 characters are
    // replaced.
    const std::size_t at = form.find("name : " + from + "\n");
    ASSERT_NE(at, std::string::npos);
    form.replace(at, from.size() + 8, "name : " + to + "\n");
  };
  rename("Email", "E-mail");
  {
    // This import goes straight into the server file through a second store, as another program
    // would do it, so the API gets no notice through its own calls. The block releases the store
    // before the command runs again.
    auto other =
        arserver::ServerStore::Open(SharedDemoServer::Servers().ServerFile("demo"), &m_status);
    ASSERT_TRUE(other);
    ASSERT_TRUE(arserver::ImportDefinitionText(other->Db(), form, &m_status));
  }
  ASSERT_EQ(ARExecuteProcess(&admin, command, &returnStatus, &text, &m_status), AR_RETURN_OK);
  EXPECT_EQ(text, "NOT 'E-mail' LIKE \"%@%\"");

  // The text already says "E-mail" from the first rename, so the second one starts from there.
  // This time ARImport brings the change in, which covers the API's own path.
  rename("E-mail", "Mail Address");
  ASSERT_EQ(ARImport(&admin, form, &m_status), AR_RETURN_OK);
  ASSERT_EQ(ARExecuteProcess(&admin, command, &returnStatus, &text, &m_status), AR_RETURN_OK);
  EXPECT_EQ(text, "NOT 'Mail Address' LIKE \"%@%\"");
}
