#include "serverwindow/server_reads.h"

#include <algorithm>
#include <cctype>

namespace veltrane {

ServerReads DefaultServerReads() {
  ServerReads reads;
  reads.readForms = [](const ServerConnection&) {
    return ServerAnswer<std::vector<FormRow>>{std::nullopt,
                                              "Reading the forms of the server is not built yet."};
  };
  reads.countRecords = [](const ServerConnection&, const std::string&) {
    return ServerAnswer<std::string>{std::nullopt,
                                     "Counting the records of a form is not built yet."};
  };
  return reads;
}

std::optional<std::string> CountStatement(const std::string& formId) {
  if (formId.empty() || !std::all_of(formId.begin(), formId.end(),
                                     [](unsigned char c) { return std::isdigit(c) != 0; })) {
    return std::nullopt;
  }
  return "SELECT COUNT(C1) FROM T" + formId;
}

std::string RecordCountMessage(const ServerAnswer<std::string>& answer) {
  if (answer.value) return *answer.value + " - record(s)";
  if (!answer.failure.empty()) return answer.failure;
  return "The number of records of this form could not be read.";
}

}  // namespace veltrane
