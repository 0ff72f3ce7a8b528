/*
 * Fills the Notifications list with a filter pass and then an escalation pass. The load functions
 * choose the statements, and RunNotificationPasses turns them into two loader descriptions for
 * RunLoaderPasses. Both statements share one column order, so a single function reads the rows of
 * either, and only the source kind and the progress text tell the passes apart.
 */
#include "loaders/notification_loaders.h"

#include <array>
#include <functional>
#include <optional>

#include "loaders/notification_statements.h"

namespace veltrane {
namespace {

constexpr const char* kKindName = "Notifications";

NotificationRecord NotificationRecordOf(const SqlRow& row, const char* sourceKind) {
  namespace Column = NotificationColumn;
  NotificationRecord record;
  record.sourceKind = sourceKind;
  record.workflowName = row.Text(Column::WorkflowName);
  record.userName = row.Text(Column::UserName);
  record.notificationText = row.Text(Column::Text);
  // The long text is read only when the short one is empty, so a row with both shows the short
  // one.
  if (record.notificationText.empty()) record.notificationText = row.Text(Column::LongText);
  record.workflowId = row.Text(Column::WorkflowId);
  record.actionIndexText = row.Text(Column::ActionIndex);
  record.formName = row.Text(Column::FormName);
  // The index is read a second time as a number because the list row carries it as its item data.
  record.actionIndex = row.Int(Column::ActionIndex);
  record.mechanism = MechanismName(row.Text(Column::Mechanism));
  record.enabled = row.Text(Column::Enable) == "1" ? "Yes" : "No";
  return record;
}

LoaderDescription NotificationPass(const std::string& statement, const char* sourceKind,
                                   const char* progressText,
                                   const std::function<bool(const SqlRow&)>& rowTest) {
  LoaderDescription search;
  search.kindName = kKindName;
  search.progressText = progressText;
  search.statement = statement;
  search.viewByAlias = "c";
  search.showErrors = false;
  search.rowTest = rowTest;
  // Only the pointer is captured, so sourceKind must outlive the search; the callers pass string
  // literals, which last as long as the program.
  search.complete = [sourceKind](const SqlRow& row, ListRow& into) {
    into = NotificationListRow(NotificationRecordOf(row, sourceKind));
  };
  return search;
}

LoadOutcome RunNotificationPasses(const LoaderTarget& target,
                                  const NotificationStatements& statements,
                                  const std::function<bool(const SqlRow&)>& rowTest = {}) {
  const std::array<LoaderDescription, 2> passes = {
      NotificationPass(statements.filters, "Filter", "Searching Filters for Notifications.....",
                       rowTest),
      NotificationPass(statements.escalations, "Escalation",
                       "Searching Escalations for Notifications.....", rowTest)};
  return RunLoaderPasses(target, passes);
}

}  // namespace

// The cells follow NotificationListColumn by position. The workflow id and the index text of the
// record get no cell.
ListRow NotificationListRow(NotificationRecord record) {
  ListRow row;
  row.cells = {std::move(record.sourceKind),      std::move(record.workflowName),
               std::move(record.enabled),         std::move(record.formName),
               std::move(record.mechanism),       std::move(record.userName),
               std::move(record.notificationText)};
  row.itemData = record.actionIndex;
  return row;
}

LoadOutcome LoadNotifications(const LoaderTarget& target, const std::string& criterion,
                              const std::string& text) {
  if (criterion == "All") return RunNotificationPasses(target, AllNotificationsStatements());
  // An unknown type name gives no statements, and the load is then refused with a message that
  // quotes the name, before any pass runs.
  const std::optional<NotificationStatements> ofType = NotificationsOfTypeStatements(text);
  if (!ofType) return RefuseLoad(target, "\"" + text + "\" is not a notification type.");
  return RunNotificationPasses(target, *ofType);
}

LoadOutcome LoadNotificationsByText(const LoaderTarget& target, const std::string& text) {
  // The test runs on the rows of the unrestricted statements and looks at the short text column,
  // which has the same place in both.
  return RunNotificationPasses(target, AllNotificationsStatements(),
                               TextSearchTest(text, NotificationColumn::Text));
}

}  // namespace veltrane
