#pragma once
// A fixture for loader tests: the demo server, a scripted person, a result list of one object
// type with its headers, and the columns it shows (all at first; a test may switch some off).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/list/list_model.h"
#include "common/object_type.h"
#include "common/ui_port.h"
#include "loaders/loader_skeleton.h"
#include "support/demo_server_suite.h"
#include "support/scripted_ui.h"

namespace veltrane::testing {

class DemoLoaderTest : public DemoServerSuite {
 protected:
  void SetUp() override;

  /// The target of the list on the demo server as its administrator, with the View By clause
  /// given and the counts of this test.
  LoaderTarget Target(const std::string& viewByClause = {});
  /// The same target on another server of the demo's directory.
  LoaderTarget TargetOn(const std::string& server);
  /// Makes the list one of the object type, with its headers and no rows.
  void UseObjectType(ObjectType type);
  /// Switches a column of the list off for the searches of this test.
  void HideColumn(int columnId);
  /// Puts one row into the list, as an earlier search would have left it.
  void FillEarlierRow();

  /// Column 0 of every row of the list, in list order.
  std::vector<std::string> Names() const;
  /// The row of the list whose column 0 is name (fails the test when there is none).
  std::vector<std::string> RowNamed(const std::string& name) const;
  /// The cells of a statement's rows as texts, run directly on the demo server.
  std::vector<std::vector<std::string>> Query(const std::string& sql) const;
  /// The id of a demo form.
  std::string FormId(const std::string& form) const;

  ListModel list;
  ScriptedUi ui;
  LoaderCounts counts;
  ShownColumns shown;
  ObjectType objectType = ObjectType::ActiveLinks;

 private:
  ScopedUi m_installed{ui};
};

}  // namespace veltrane::testing
