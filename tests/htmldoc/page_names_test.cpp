/*
 * Pins the file names that exported pages get: the list page of a kind, the page of one object or
 * field, and the lists that belong to a form. Some characters are replaced by digits, and names
 * too long for the file system are cut and given a hash.
 */
#include "htmldoc/page_names.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(PageNamesTest, EveryKindHasItsPageNames) {
  struct Case {
    ObjectType type;
    std::string listPage;
    std::string objectPage;  // of "A:B"
    std::string formList;    // of the form "F/1"
  };
  // A colon becomes 3 and a slash 2, so A:B gives A3B and F/1 gives F21. An empty text means that
  // the kind has no such page: forms have object pages but no list, fields have lists but no
  // object page here, and images have none of the three.
  const Case cases[] = {
      {ObjectType::Forms, "", "form_A3B.html", ""},
      {ObjectType::ActiveLinks, "~activelinks.html", "al_A3B.html", "form_F21_activelinks.html"},
      {ObjectType::Filters, "~filters.html", "filter_A3B.html", "form_F21_filters.html"},
      {ObjectType::Escalations, "~escalations.html", "esc_A3B.html", "form_F21_escalations.html"},
      {ObjectType::ActiveLinkGuides, "~activelinkguides.html", "alg_A3B.html",
       "form_F21_activelinkguides.html"},
      {ObjectType::FilterGuides, "~filterguides.html", "fg_A3B.html", "form_F21_filterguides.html"},
      {ObjectType::Applications, "", "app_A3B.html", ""},
      {ObjectType::PackingLists, "~packinglists.html", "pl_A3B.html", ""},
      {ObjectType::WebServices, "~webservices.html", "ws_A3B.html", "form_F21_webservices.html"},
      {ObjectType::Menus, "~menus.html", "menu_A3B.html", "form_F21_menus.html"},
      {ObjectType::Fields, "~fields.html", "", "form_F21_fields.html"},
      {ObjectType::Images, "", "", ""},
      {ObjectType::SqlResults, "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListPageName(c.type), c.listPage) << TypeNumber(c.type);
    EXPECT_EQ(ObjectPageName(c.type, "A:B"), c.objectPage) << TypeNumber(c.type);
    EXPECT_EQ(FormListPageName("F/1", c.type), c.formList) << TypeNumber(c.type);
  }
  EXPECT_EQ(FormListBaseName("F/1", ObjectType::ActiveLinks), "form_F21_activelinks");
  // Here < becomes 6 and > becomes 7, while the space stays as it is.
  EXPECT_EQ(FieldPageName("HD:Form", "Go <now>"), "fld_HD3Form_Go 6now7.html");
  EXPECT_EQ(kHomePage, std::string("~Home.html"));
}

// Names of 254 characters, or of fewer letters that take more bytes, make file names the file
// systems do not take: they are cut at a letter and told apart by a hash.
TEST(PageNamesTest, LongNamesFitTheFileSystemAndStayApart) {
  const std::string longName(254, 'x');
  // Uncut, this would be 3 + 254 + 5 = 262 bytes with al_ and .html.
  const std::string page = ObjectPageName(ObjectType::ActiveLinks, longName);
  EXPECT_LE(page.size(), kMaxFileNameBytes);
  EXPECT_TRUE(page.starts_with("al_xxx"));
  EXPECT_TRUE(page.ends_with(".html"));
  // The two names share their first 253 letters, so once the end is cut the hash has to tell them
  // apart; the same name must still give the same page each time.
  EXPECT_NE(page, ObjectPageName(ObjectType::ActiveLinks, longName.substr(1) + "y"));
  EXPECT_EQ(page, ObjectPageName(ObjectType::ActiveLinks, longName));

  std::string letters;
  for (int i = 0; i < 200; ++i) letters += "\xC3\xA9";  // 200 letters, 400 bytes
  const std::string fitted = ObjectPageName(ObjectType::Filters, letters);
  EXPECT_LE(fitted.size(), kMaxFileNameBytes);
  // A tilde parts the front from the hash. Each letter takes 2 bytes, so an odd count between
  // filter_ and the tilde would mean one was cut in half.
  const std::size_t hash = fitted.find('~');
  ASSERT_NE(hash, std::string::npos);
  // The front ends at a whole letter.
  EXPECT_EQ((hash - std::string("filter_").size()) % 2, 0u);
  EXPECT_EQ(FitFileName("short.html"), "short.html");
}

}  // namespace
}  // namespace veltrane
