#pragma once
// A fixture for loader tests: the demo server, a scripted person, a result list of one object
// type with its headers, and column preferences the test may switch off (all shown at first).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/list_model.h"
#include "app/ui_port.h"
#include "loaders/loader_skeleton.h"
#include "serverwindow/column_preferences.h"
#include "support/demo_server_suite.h"
#include "support/scripted_ui.h"

namespace veltrane::testing {

class DemoLoaderTest : public DemoServerSuite {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// The target of the list on the demo server as its administrator, with the View By clause
  /// given and the counts of this test.
  LoaderTarget Target(const std::string& viewByClause = {});
  /// Switches a column of the object type's list off.
  void HideColumn(int objectType, int columnId);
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
  int objectType = 1;

 private:
  ScopedUi m_installed{ui};
  std::vector<CVeltraneColumns> m_savedColumns;
};

}  // namespace veltrane::testing
