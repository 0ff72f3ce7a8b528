/*
 * Fills the Messages list from two SQL statements, the active link one first and the filter one
 * second. A load function picks the statement pair and, for a text search, a row test;
 * RunMessagePasses makes one loader description of each statement and gives both to
 * RunLoaderPasses. Each row that is completed becomes a MessageRecord and then a ListRow. The two
 * statements differ in their columns, so the activeLink flag goes with each pass down to the
 * reading of its rows.
 */
#include "loaders/message_loaders.h"

#include <array>
#include <functional>
#include <utility>

#include "loaders/message_statements.h"
#include "loaders/whole_number.h"

namespace veltrane {
namespace {

constexpr const char* kKindName = "Messages";

constexpr std::array<std::pair<int, std::string_view>, 6> kTypes = {{
    {0, "Note"},
    {1, "Warning"},
    {2, "Error"},
    {5, "Prompt"},
    {6, "Accessible"},
    {7, "Tooltip"},
}};

std::string PromptBarText(int cell) {
  if (cell == 1) return "Yes";
  if (cell == 0) return "No";
  return {};
}

// The flag must match the statement the row came from: column 6 is the prompt bar in an active
// link row but the form name in a filter row, whose form would otherwise be read as a number.
MessageRecord MessageRecordOf(const SqlRow& row, bool activeLink) {
  MessageRecord record;
  record.sourceKind = activeLink ? "Active Link" : "Filter";
  record.messageNumber = row.Text(MessageColumn::Number);
  record.messageType = MessageTypeName(row.Int(MessageColumn::Type));
  record.messageText = row.Text(MessageColumn::Text);
  record.actionIndex = row.Int(MessageColumn::ActionIndex);
  record.workflowName = row.Text(MessageColumn::WorkflowName);
  if (activeLink) {
    record.formName = row.Text(MessageColumn::ActiveLinkFormName);
    record.promptBar = PromptBarText(row.Int(MessageColumn::PromptBar));
  } else {
    record.formName = row.Text(MessageColumn::FilterFormName);
  }
  return record;
}

// One statement of a message search: each object once (its rows are adjacent, ordered by
// name), completed from the row itself.
LoaderDescription MessagePass(const std::string& statement, bool activeLink) {
  LoaderDescription search;
  search.kindName = kKindName;
  search.statement = statement;
  search.viewByAlias = "c";
  search.showErrors = false;
  // The statement gives a row for each pair of action and mapped form, so an active link with two
  // messages on three forms gives six rows, all with this one key.
  search.duplicateKey = [](const SqlRow& row) { return row.Text(MessageColumn::WorkflowName); };
  // The flag is captured by value because the function is called after MessagePass has returned.
  search.complete = [activeLink](const SqlRow& row, ListRow& into) {
    into = MessageListRow(MessageRecordOf(row, activeLink));
  };
  return search;
}

LoadOutcome RunMessagePasses(const LoaderTarget& target, const MessageStatements& statements,
                             const std::function<bool(const SqlRow&)>& rowTest = {}) {
  std::array<LoaderDescription, 2> passes = {MessagePass(statements.activeLinks, true),
                                             MessagePass(statements.filters, false)};
  for (LoaderDescription& pass : passes) pass.rowTest = rowTest;
  return RunLoaderPasses(target, passes);
}

}  // namespace

std::string MessageTypeName(int typeCode) {
  for (const auto& [code, name] : kTypes) {
    if (code == typeCode) return std::string(name);
  }
  return "Unknown";
}

// No entry of the table has the code 100, so an unknown name still gives a usable number:
// "Warning" gives 1, while "warning" gives 100.
int MessageTypeFromName(std::string_view name) {
  for (const auto& [code, typeName] : kTypes) {
    if (typeName == name) return code;
  }
  return 100;
}

// The cells must stand in the order of MessageListColumn, since the list finds them by position.
ListRow MessageListRow(MessageRecord record) {
  ListRow row;
  row.cells = {std::move(record.sourceKind),  std::move(record.workflowName),
               std::move(record.formName),    std::move(record.messageNumber),
               std::move(record.messageType), std::move(record.messageText),
               std::move(record.promptBar)};
  row.itemData = record.actionIndex;
  return row;
}

LoadOutcome FillMessageRows(const LoaderTarget& target, const std::string& activeLinkStatement,
                            const std::string& filterStatement) {
  return RunMessagePasses(target, {activeLinkStatement, filterStatement});
}

LoadOutcome LoadMessages(const LoaderTarget& target, const std::string& criterion,
                         const std::string& text) {
  // Any criterion but "All" is taken as a type search, and text is read only then.
  if (criterion == "All") return RunMessagePasses(target, AllMessagesStatements());
  return RunMessagePasses(target, MessagesOfTypeStatements(MessageTypeFromName(text)));
}

LoadOutcome LoadMessagesByNumber(const LoaderTarget& target, const std::string& number) {
  // The number goes into the SQL without quotes, so a text that yields no digits is refused before
  // a statement is built.
  const std::optional<std::string> digits = WholeNumberText(number);
  if (!digits) return RefuseLoad(target, kMessageNumberNotWholeNumber);
  return RunMessagePasses(target, MessagesByNumberStatements(*digits));
}

LoadOutcome LoadMessagesByText(const LoaderTarget& target, const std::string& text) {
  // The SQL here has no text condition: both statements fetch their messages and the test picks
  // the rows. One test serves both because the message text is column 2 in each.
  return RunMessagePasses(target, AllMessagesStatements(),
                          TextSearchTest(text, MessageColumn::Text));
}

}  // namespace veltrane
