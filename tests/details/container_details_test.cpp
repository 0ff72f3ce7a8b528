/*
 * Loads applications, packing lists, web services and other containers from the demo server and
 * checks the data their windows share: label, description, permissions, help and history. The
 * caller passes a PermissionKind, which decides whether the permission table has a fourth column.
 * A container that does not exist gives no result.
 */
#include "details/container_details.h"

#include <gtest/gtest.h>

#include "support/demo_server_suite.h"

namespace veltrane {
namespace {

using testing::AdministratorControl;
using Texts = std::vector<std::string>;

class ContainerDetailsTest : public testing::DemoServerSuite {
 protected:
  // Reports a missing container or any failed part of the load, then carries on. An empty
  // ContainerDetails stands in for a missing one, so callers must check the number of rows before
  // they index into them.
  static ContainerDetails Load(const std::string& name, PermissionKind kind) {
    auto details = LoadContainerDetails(AdministratorControl("demo"), name, kind);
    EXPECT_TRUE(details.has_value()) << name;
    if (details) {
      EXPECT_TRUE(details->failures.empty()) << details->failures.StatusText();
    }
    return details ? std::move(*details) : ContainerDetails{};
  }
};

TEST_F(ContainerDetailsTest, ApplicationShowsVisibleOrHidden) {
  const ContainerDetails app = Load("HD Help Desk", PermissionKind::VisibleHidden);
  EXPECT_EQ(app.common.label, "Help Desk");
  EXPECT_EQ(app.common.description, "The help desk application: incidents, customers and tasks.");
  EXPECT_EQ(app.common.permissions.columns, (Texts{"Name", "ID", "Type", "Permission"}));
  // Stops the test unless both rows are there, because the lines below index them.
  ASSERT_EQ(app.common.permissions.rows.size(), 2u);
  EXPECT_EQ(app.common.permissions.rows[0][1], "1000");
  // Column 3 is the Permission column, which is present because the container was loaded with
  // VisibleHidden.
  EXPECT_EQ(app.common.permissions.rows[0][3], "Visible");
  EXPECT_EQ(app.common.permissions.rows[1][3], "Hidden");
  EXPECT_EQ(app.common.help, "Start here: the forms of the help desk and who may open them.");
  EXPECT_NE(app.common.history.diary.find("Tasks added to the application."), std::string::npos);
}

TEST_F(ContainerDetailsTest, PackingListHasNoPermissionColumn) {
  const ContainerDetails list = Load("HD Release 2024", PermissionKind::GroupsOnly);
  EXPECT_EQ(list.common.label, "Release 2024");
  EXPECT_EQ(list.common.permissions.columns, (Texts{"Name", "ID", "Type"}));
  // GroupsOnly drops the column, not the rows: the group is still listed.
  EXPECT_EQ(list.common.permissions.rows.size(), 1u);
}

TEST_F(ContainerDetailsTest, WebServiceAndAContainerWithoutPermissions) {
  const ContainerDetails service = Load("HD Incident Service", PermissionKind::VisibleHidden);
  EXPECT_EQ(service.common.label, "Incident Service");
  EXPECT_EQ(service.common.history.lastChangedBy, "Support");
  const ContainerDetails snapshot = Load("HD Config Snapshot", PermissionKind::GroupsOnly);
  EXPECT_TRUE(snapshot.common.permissions.rows.empty());
  // The headings stay even when there are no rows, so the table still shows its three columns.
  EXPECT_EQ(snapshot.common.permissions.columns.size(), 3u);
}

TEST_F(ContainerDetailsTest, MissingContainerGivesNothing) {
  // Calls the loader directly, because Load would count the missing result as a failure.
  EXPECT_FALSE(LoadContainerDetails(AdministratorControl("demo"), "HD Nothing",
                                    PermissionKind::VisibleHidden)
                   .has_value());
}

}  // namespace
}  // namespace veltrane
