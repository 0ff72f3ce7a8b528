/*
 * Generates two servers from the same seed, one with plain settings and one whose first form and
 * first active link are enlarged, and checks that nothing else compared between them differs.
 * Sizes are read by SQL straight from each store, while whole objects are compared as exported
 * definition text. The plain server is the yardstick, so both must start from the same settings.
 */
#include "arserver/server_generator.h"

#include <gtest/gtest.h>

#include "arserver/definition_text.h"
#include "arserver/generator_parts.h"
#include "arvocab/ar_struct_items.h"
#include "support/sample_definitions.h"
#include "support/test_server.h"

namespace {

using namespace arapi;
using namespace arserver;
using namespace veltrane::testing;

// A few of every kind, in the order GeneratorSettings has them.
GeneratorSettings SmallSettings() {
  return GeneratorSettings{.seed = 5,
                           .forms = 4,
                           .fieldsPerForm = 15,
                           .activeLinks = 12,
                           .filters = 6,
                           .escalations = 2,
                           .menus = 5,
                           .containers = 4,
                           .images = 2,
                           .entriesPerForm = 1};
}

class ServerGeneratorTest : public ::testing::Test {
 protected:
  // A failed creation or generation is recorded without stopping the test, and the store is
  // returned all the same. It can be null, so callers assert on it before they use its database.
  std::unique_ptr<ServerStore> Generated(const std::string& name,
                                         const GeneratorSettings& settings) {
    auto store = m_servers.CreateServer(name);
    ARStatusList status;
    EXPECT_TRUE(store && GenerateServer(store->Db(), settings, &status));
    return store;
  }

  static std::string Export(Database& db, std::uint32_t type, const std::string& name) {
    std::string text;
    ARStatusList status;
    EXPECT_TRUE(ExportDefinitionText(db, {{type, name}}, &text, &status)) << name;
    return text;
  }

  TestServerDirectory m_servers;
};

TEST_F(ServerGeneratorTest, BigFormAndLongHelpTextChangeOnlyTheirOwnObjects) {
  auto plain = Generated("plain", SmallSettings());
  GeneratorSettings settings = SmallSettings();
  // The big count replaces fieldsPerForm for the first form and is not added to it: the form ends
  // with 5002 fields, not 5017.
  settings.bigFormFields = 5002;
  settings.bigHelpTextBytes = 5000;
  auto big = Generated("big", settings);
  ASSERT_TRUE(plain && big);
  Database& db = big->Db();

  // Cells gives text, so the counts are compared as strings. COUNT yields a row even when no form
  // matches, so a missing form shows as "0".
  const auto fieldsOf = [](Database& on, const std::string& form) {
    return Cells(on,
                 "SELECT COUNT(*) FROM field f, arschema s WHERE f.schemaId = s.schemaId AND "
                 "s.name = '" +
                     form + "'")
        .at(0);
  };
  EXPECT_EQ(fieldsOf(db, "Generated Form 00001"), "5002");
  EXPECT_EQ(fieldsOf(plain->Db(), "Generated Form 00001"), "15");
  // Field names and ids stay unique on the big form.
  EXPECT_EQ(Cells(db,
                  "SELECT COUNT(DISTINCT f.fieldName) FROM field f, arschema s WHERE "
                  "f.schemaId = s.schemaId AND s.name = 'Generated Form 00001'")
                .at(0),
            "5002");

  const std::string help =
      Cells(db, "SELECT helpText FROM actlink WHERE name = 'Generated Active Link 00001'").at(0);
  EXPECT_EQ(help.size(), 5000u);
  EXPECT_NE(help.find("\r\n"), std::string::npos);
  EXPECT_EQ(help.find('\0'), std::string::npos);
  // The text follows from seed and length alone, so it can be computed again here without the
  // server.
  EXPECT_EQ(LongHelpText(settings.seed, 5000), help);

  // Every other form, and what does not name a form, is what the plain settings make.
  for (const char* form :
       {"Generated Form 00002", "Generated Form 00003", "Generated Form 00004"}) {
    EXPECT_EQ(Export(db, AR_STRUCT_ITEM_SCHEMA, form),
              Export(plain->Db(), AR_STRUCT_ITEM_SCHEMA, form));
  }
  EXPECT_EQ(Export(db, AR_STRUCT_ITEM_CHAR_MENU, "Generated Menu 00001"),
            Export(plain->Db(), AR_STRUCT_ITEM_CHAR_MENU, "Generated Menu 00001"));
  // The long help text goes to one of the 12 active links; no link is added for it.
  EXPECT_EQ(Cells(db, "SELECT COUNT(*) FROM actlink").at(0), "12");
}

}  // namespace
