#pragma once
// What the server window reads from the server besides its searches: the forms of the View By
// dialog and the record count of a form. Each read is a function the window's document holds;
// the defaults below read the server through the access layer.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ar/server_connection.h"
#include "serverwindow/view_by.h"

namespace veltrane {

/// The answer of one read: a value, or none with what went wrong. An empty failure text means
/// that the read has already shown why (as the status list dialog of a failed statement does).
template <class T>
struct ServerAnswer {
  std::optional<T> value;
  std::string failure;
};

/// The forms of the server ("SELECT name, schemaId FROM arschema ORDER BY name"), in the
/// server's order.
using FormListReader = std::function<ServerAnswer<std::vector<FormRow>>(const ServerConnection&)>;

/// The number of records of the form with the given id, as the server's text of it.
using RecordCounter =
    std::function<ServerAnswer<std::string>(const ServerConnection&, const std::string& formId)>;

/// The reads of one server window.
struct ServerReads {
  FormListReader readForms;
  RecordCounter countRecords;
};

/// The reads through RunSQL: the form list with the server's messages shown (a failure then
/// has an empty failure text), the count without them (a failure says that the count could not
/// be read, and why).
ServerReads DefaultServerReads();

/// The form list as DefaultServerReads reads it.
ServerAnswer<std::vector<FormRow>> ReadServerForms(const ServerConnection& connection);

/// The record count as DefaultServerReads reads it.
ServerAnswer<std::string> CountFormRecords(const ServerConnection& connection,
                                           const std::string& formId);

/// The statement that counts a form's records, "SELECT COUNT(C1) FROM T%s"; no value when the
/// id is not a whole number.
std::optional<std::string> CountStatement(const std::string& formId);

inline constexpr const char* kCountUnreadable =
    "The number of records of this form could not be read.";

/// The message box text of Count: "%s - record(s)", or what went wrong.
std::string RecordCountMessage(const ServerAnswer<std::string>& answer);

}  // namespace veltrane
