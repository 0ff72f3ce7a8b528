#include "arserver/store_field_catalog.h"

#include <gtest/gtest.h>

#include "arserver/form_store.h"
#include "support/sample_definitions.h"

namespace {

using namespace arapi;
using namespace arserver;
using namespace veltrane::testing;

class StoreFieldCatalogTest : public SampleServerTest {
 protected:
  // Stores Ticket again with the labels given to its Status field.
  void RelabelStatus(std::vector<AREnumItemStruct> labels) {
    auto fields = SampleFields();
    fields[1].limit.enumItems = std::move(labels);
    ARStatusList status;
    ASSERT_TRUE(FormWriter(m_store->Db()).Put(SampleForm("Ticket"), fields, &status));
  }
  const StoreFieldCatalog& Catalog() { return m_store->FieldCatalog(); }
};

TEST_F(StoreFieldCatalogTest, AnswersFieldsAndLabelsBothWays) {
  EXPECT_EQ(Catalog().FieldId("Ticket", "Status"), 7u);
  EXPECT_EQ(Catalog().FieldId("Ticket", "7"), 7u);
  EXPECT_EQ(Catalog().FieldId("Ticket", "99"), std::nullopt);
  EXPECT_EQ(Catalog().FieldName("Ticket", 8), "Short Description");
  EXPECT_EQ(Catalog().FieldName("No Such Form", 8), std::nullopt);
  EXPECT_EQ(Catalog().EnumValue("Ticket", 7, "Assigned"), 1u);
  EXPECT_EQ(Catalog().EnumValue("Ticket", 7, "assigned"), std::nullopt);
  EXPECT_EQ(Catalog().EnumLabel("Ticket", 7, 2), "Closed");
  EXPECT_EQ(Catalog().EnumLabel("Ticket", 7, 9), std::nullopt);
  EXPECT_EQ(Catalog().EnumLabel("Ticket", 8, 0), std::nullopt);
}

// A qualification's writer asks for a field's name before its labels: the name's look-up tells
// a selection field from the others, and the labels are still the selection field's own.
TEST_F(StoreFieldCatalogTest, LabelsAskedForAfterTheNameAreTheSame) {
  EXPECT_EQ(Catalog().FieldName("Ticket", 7), "Status");
  EXPECT_EQ(Catalog().FieldName("Ticket", 8), "Short Description");
  EXPECT_EQ(Catalog().EnumLabel("Ticket", 7, 2), "Closed");
  EXPECT_EQ(Catalog().EnumValue("Ticket", 7, "Assigned"), 1u);
  EXPECT_EQ(Catalog().EnumLabel("Ticket", 8, 0), std::nullopt);
  EXPECT_EQ(Catalog().EnumValue("Ticket", 8, "Closed"), std::nullopt);
}

// The labels come with the name: a selection field without any has none, and other labels of
// the form stay apart.
TEST_F(StoreFieldCatalogTest, ASelectionFieldWithoutLabelsHasNoneAfterItsName) {
  RelabelStatus({});
  EXPECT_EQ(Catalog().FieldName("Ticket", 7), "Status");
  EXPECT_EQ(Catalog().EnumLabel("Ticket", 7, 0), std::nullopt);
  EXPECT_EQ(Catalog().EnumValue("Ticket", 7, "Assigned"), std::nullopt);
  RelabelStatus({{"Only", 3}});
  EXPECT_EQ(Catalog().FieldName("Ticket", 7), "Status");
  EXPECT_EQ(Catalog().EnumLabel("Ticket", 7, 3), "Only");
  EXPECT_EQ(Catalog().EnumValue("Ticket", 7, "Only"), 3u);
}

TEST_F(StoreFieldCatalogTest, ALabelGivenTwiceIsTheLowerNumber) {
  RelabelStatus({{"Open", 4}, {"Open", 2}, {"Done", 9}});
  EXPECT_EQ(Catalog().EnumValue("Ticket", 7, "Open"), 2u);
  EXPECT_EQ(Catalog().EnumLabel("Ticket", 7, 4), "Open");
}

TEST_F(StoreFieldCatalogTest, AChangeOfTheServerIsSeenAtTheNextQuestion) {
  ASSERT_EQ(Catalog().EnumLabel("Ticket", 7, 1), "Assigned");
  ASSERT_EQ(Catalog().EnumValue("Ticket", 7, "Assigned"), 1u);
  RelabelStatus({{"New", 0}, {"In Progress", 1}});
  EXPECT_EQ(Catalog().EnumLabel("Ticket", 7, 1), "In Progress");
  EXPECT_EQ(Catalog().EnumValue("Ticket", 7, "Assigned"), std::nullopt);
}

}  // namespace
