/*
 * Imports one workflow definition file into a server of its own and reads single objects back for
 * tests to inspect. SetUpTestSuite creates the server and imports with AdministratorControl; the
 * readers then use UserControl and return their results by value. They depend on the suite's
 * static server directory, so they work only between set-up and tear-down. A failed read marks the
 * test as failed but still returns the object, with whatever the call left in it.
 */
#include "support/field_ref_fixture.h"

#include "arapi/ar_operations.h"
#include "support/temp_folder.h"

namespace veltrane::testing {

std::unique_ptr<TestServerDirectory> FieldRefFixtureTest::s_servers;

void FieldRefFixtureTest::SetUpTestSuite() {
  s_servers = std::make_unique<TestServerDirectory>();
  // ASSERT leaves this function at once, so no import is tried on a server that was not made.
  ASSERT_NE(s_servers->CreateServer(kFieldRefServer), nullptr);
  const std::string text =
      ReadFileBytes((SourceDir() / "tests/references/data/field_ref_workflow.def").string());
  // Stopping on an empty text points to the definition file as the cause, before an import could
  // blur it.
  ASSERT_FALSE(text.empty());
  arapi::ARControlStruct control = AdministratorControl(kFieldRefServer);
  arapi::ARStatusList status;
  ASSERT_EQ(arapi::ARImport(&control, text, &status), static_cast<int>(arapi::AR_RETURN_OK))
      << (status.empty() ? ""
                         : status.statusList.front().messageText.value_or("") + ": " +
                               status.statusList.front().appendedText.value_or(""));
}

void FieldRefFixtureTest::TearDownTestSuite() { s_servers.reset(); }

StoredActiveLink FieldRefFixtureTest::ActiveLink(const std::string& name) {
  StoredActiveLink link;
  arapi::ARControlStruct control = UserControl(kFieldRefServer);
  arapi::ARStatusList status;
  // The arguments go by position: nullptr stands in the place of each result not wanted here, and
  // the addresses fill the fields of link.
  const int result = arapi::ARGetActiveLink(
      &control, name, nullptr, nullptr, nullptr, nullptr, &link.controlField, &link.focusField,
      nullptr, &link.runIf, &link.ifActions, &link.elseActions, nullptr, nullptr, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr, &status);
  EXPECT_EQ(result, static_cast<int>(arapi::AR_RETURN_OK)) << name;
  return link;
}

arapi::ARActiveLinkActionStruct FieldRefFixtureTest::ActiveLinkAction(const std::string& name,
                                                                      int number) {
  const StoredActiveLink link = ActiveLink(name);
  const auto& actions = link.ifActions.actionList;
  // Number 1 is index 0. A number past the end fails the test and gives an empty action, so the
  // list is not read beyond its end.
  EXPECT_LE(static_cast<std::size_t>(number), actions.size()) << name;
  if (number < 1 || static_cast<std::size_t>(number) > actions.size()) return {};
  return actions[number - 1];
}

StoredFilter FieldRefFixtureTest::Filter(const std::string& name) {
  StoredFilter filter;
  arapi::ARControlStruct control = UserControl(kFieldRefServer);
  arapi::ARStatusList status;
  const int result =
      arapi::ARGetFilter(&control, name, nullptr, nullptr, nullptr, nullptr, &filter.runIf,
                         &filter.ifActions, &filter.elseActions, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr, &status);
  EXPECT_EQ(result, static_cast<int>(arapi::AR_RETURN_OK)) << name;
  return filter;
}

// An escalation is read into the same parts as a filter, a run-if and two lists of filter actions,
// so StoredFilter serves both.
StoredFilter FieldRefFixtureTest::Escalation(const std::string& name) {
  StoredFilter escalation;
  arapi::ARControlStruct control = UserControl(kFieldRefServer);
  arapi::ARStatusList status;
  const int result = arapi::ARGetEscalation(
      &control, name, nullptr, nullptr, nullptr, &escalation.runIf, &escalation.ifActions,
      &escalation.elseActions, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status);
  EXPECT_EQ(result, static_cast<int>(arapi::AR_RETURN_OK)) << name;
  return escalation;
}

arapi::ARCharMenuStruct FieldRefFixtureTest::Menu(const std::string& name) {
  arapi::ARCharMenuStruct menu;
  arapi::ARControlStruct control = UserControl(kFieldRefServer);
  arapi::ARStatusList status;
  const int result = arapi::ARGetCharMenu(&control, name, nullptr, &menu, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, &status);
  EXPECT_EQ(result, static_cast<int>(arapi::AR_RETURN_OK)) << name;
  return menu;
}

}  // namespace veltrane::testing
