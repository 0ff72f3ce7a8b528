/*
 * Reads the form list and a form's record count through RunSQL and wraps each as a value or a
 * failure text. DefaultServerReads bundles both readers for the window, and RecordCountMessage
 * turns the count's answer into the text shown.
 */
#include "serverwindow/server_reads.h"

#include <algorithm>
#include <cctype>

#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"

namespace veltrane {

ServerReads DefaultServerReads() { return {ReadServerForms, CountFormRecords}; }

ServerAnswer<std::vector<FormRow>> ReadServerForms(const ServerConnection& connection) {
  arapi::ARValueListList rows;
  SqlOutcome outcome;
  RunSQL("SELECT name, schemaId FROM arschema ORDER BY name", &rows, connection.control,
         connection.status, true, &outcome);
  // The failure text stays empty because this call has RunSQL show the server's messages itself.
  if (outcome.failed) return {std::nullopt, std::string()};
  std::vector<FormRow> forms;
  forms.reserve(rows.numItems());
  for (int row = 0; row < static_cast<int>(rows.numItems()); ++row) {
    forms.push_back({GetSQLText(row, 0, rows), GetSQLText(row, 1, rows)});
  }
  arapi::FreeARValueListList(&rows);
  return {std::move(forms), std::string()};
}

ServerAnswer<std::string> CountFormRecords(const ServerConnection& connection,
                                           const std::string& formId) {
  // The id becomes part of the SQL text, so anything but digits ends here before a statement is
  // sent.
  const std::optional<std::string> statement = CountStatement(formId);
  if (!statement) return {std::nullopt, kCountUnreadable};
  arapi::ARValueListList rows;
  SqlOutcome outcome;
  RunSQL(*statement, &rows, connection.control, connection.status, false, &outcome);
  if (outcome.failed || rows.numItems() == 0) {
    // The server's message, if there is one, follows on a line of its own.
    const std::string why = outcome.message.empty() ? "" : "\n" + outcome.message;
    return {std::nullopt, kCountUnreadable + why};
  }
  std::string count = GetSQLText(0, 0, rows);
  arapi::FreeARValueListList(&rows);
  return {std::move(count), std::string()};
}

std::optional<std::string> CountStatement(const std::string& formId) {
  // The test for empty is needed because all_of is true for an empty range. "12" gives a count
  // from T12; "-1" and "1a" give no value.
  if (formId.empty() || !std::all_of(formId.begin(), formId.end(),
                                     [](unsigned char c) { return std::isdigit(c) != 0; })) {
    return std::nullopt;
  }
  return "SELECT COUNT(C1) FROM T" + formId;
}

std::string RecordCountMessage(const ServerAnswer<std::string>& answer) {
  if (answer.value) return *answer.value + " - record(s)";
  if (!answer.failure.empty()) return answer.failure;
  return kCountUnreadable;
}

}  // namespace veltrane
