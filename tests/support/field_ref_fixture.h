#pragma once
// The small workflow of tests/references/data/field_ref_workflow.def stored in a stand-in
// server, and its actions read back through the API, for the tests of the field reference
// scanners.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arvocab/ar_actions.h"
#include "arvocab/ar_filter_definitions.h"
#include "arvocab/ar_menu_definitions.h"
#include "arvocab/ar_types.h"
#include "support/test_server.h"

namespace veltrane::testing {

/// The fixture's server.
inline constexpr const char* kFieldRefServer = "fieldrefs";

/// An active link of the fixture as the get operation returns it.
struct StoredActiveLink {
  unsigned controlField = 0;
  unsigned focusField = 0;
  arapi::ARQualifierStruct runIf;
  arapi::ARActiveLinkActionList ifActions;
  arapi::ARActiveLinkActionList elseActions;
};

/// A filter or an escalation of the fixture as the get operation returns it.
struct StoredFilter {
  arapi::ARQualifierStruct runIf;
  arapi::ARFilterActionList ifActions;
  arapi::ARFilterActionList elseActions;
};

/// A suite whose server holds the fixture, built once for all its tests.
class FieldRefFixtureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

  /// The active link (fails the test when it cannot be read).
  static StoredActiveLink ActiveLink(const std::string& name);
  /// Its If action of that number, counted from 1.
  static arapi::ARActiveLinkActionStruct ActiveLinkAction(const std::string& name, int number);

  /// The filter or the escalation (fails the test when it cannot be read).
  static StoredFilter Filter(const std::string& name);
  static StoredFilter Escalation(const std::string& name);
  /// The menu's content (fails the test when it cannot be read).
  static arapi::ARCharMenuStruct Menu(const std::string& name);

  static std::unique_ptr<TestServerDirectory> s_servers;
};

}  // namespace veltrane::testing
