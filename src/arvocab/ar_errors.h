#pragma once
// The message numbers the stand-in API and server report, in one table. Missing objects come
// back under the AR System's own numbers, which the program tests; the network error is the one
// a real client gets when it cannot reach a server; every other number is the stand-in's own.

#include <cstdint>
#include <string>
#include <string_view>

#include "arvocab/ar_excerpt.h"
#include "arvocab/ar_types.h"

namespace arapi {

enum class ARError : std::int32_t {
  Network = 90,                   ///< unknown server, wrong port, server file missing
  FormMissing = 303,              ///< no such form
  FieldMissing = 314,             ///< no such field on the form
  MenuMissing = 320,              ///< no such menu
  FilterMissing = 323,            ///< no such filter
  ActiveLinkMissing = 346,        ///< no such active link
  EscalationMissing = 366,        ///< no such escalation
  ContainerMissing = 8804,        ///< no such container
  ServerUnreadable = 9101,        ///< the server file cannot be opened or read
  ServerLocked = 9102,            ///< another program holds the server file locked
  NotAServer = 9103,              ///< the file is no stand-in server (or a newer one)
  LoginFailed = 9110,             ///< unknown user or wrong password
  SqlNotAllowed = 9111,           ///< direct SQL by a user outside the Administrator group
  SqlFailed = 9112,               ///< the statement failed; the appended text says why
  SqlReadOnly = 9113,             ///< direct SQL may only read
  NotAdministrator = 9114,        ///< an operation for members of the Administrator group
  BadArgument = 9120,             ///< a name empty or too long, an unknown type code
  ProcessFailed = 9121,           ///< a process command unknown or not understood
  QualificationBad = 9122,        ///< a qualification text that cannot be read
  DiaryBad = 9123,                ///< a diary text that cannot be read
  ExportUnsupported = 9124,       ///< an export item of a kind this server does not hold
  DefinitionBad = 9130,           ///< a definition text that cannot be read (line and reason)
  DefinitionInconsistent = 9131,  ///< a definition that refers to what does not exist
  StoreFailed = 9140,             ///< the server could not write its database
  UserBad = 9150,                 ///< a user or group that cannot be added
  ImageMissing = 9160,            ///< no such image (the program tests no number for images)
  EntriesLimited = 9161,          ///< a warning: an entry search returned the server's limit
  EntryExists = 9162,             ///< an entry whose Request ID its form holds already
};

/// The text that goes with a message number of the table.
/// AddARError appends one ERROR message of the table, with the appended text (if any);
/// The appended text goes through Excerpt with a generous length: the parts that quote outside
/// input are excerpts already, and this keeps any other from reaching a person raw or whole.
/// HasARError tells whether a status list's first message has that number.
inline std::string_view ARErrorText(ARError error) {
  switch (error) {
    case ARError::Network:
      return "Cannot establish a network connection to the AR System server";
    case ARError::FormMissing:
      return "Form does not exist on server";
    case ARError::FieldMissing:
      return "Field does not exist on current form";
    case ARError::MenuMissing:
      return "Menu does not exist on server";
    case ARError::FilterMissing:
      return "Filter does not exist on server";
    case ARError::ActiveLinkMissing:
      return "Active link does not exist on server";
    case ARError::EscalationMissing:
      return "Escalation does not exist on server";
    case ARError::ContainerMissing:
      return "Container does not exist on server";
    case ARError::ServerUnreadable:
      return "The server's database cannot be opened or read";
    case ARError::ServerLocked:
      return "The server's database is locked by another program";
    case ARError::NotAServer:
      return "The file is not a stand-in AR System server";
    case ARError::LoginFailed:
      return "Authentication failed: unknown user or wrong password";
    case ARError::SqlNotAllowed:
      return "Direct SQL is allowed to members of the Administrator group only";
    case ARError::SqlFailed:
      return "The SQL statement failed";
    case ARError::SqlReadOnly:
      return "Direct SQL on this server may only read";
    case ARError::NotAdministrator:
      return "This operation is allowed to members of the Administrator group only";
    case ARError::BadArgument:
      return "A value passed to the operation is not valid";
    case ARError::ProcessFailed:
      return "The process command failed";
    case ARError::QualificationBad:
      return "The qualification cannot be read";
    case ARError::DiaryBad:
      return "The diary text cannot be read";
    case ARError::ExportUnsupported:
      return "This server cannot export objects of that type";
    case ARError::DefinitionBad:
      return "The definition text cannot be read";
    case ARError::DefinitionInconsistent:
      return "The definition refers to an object that does not exist";
    case ARError::StoreFailed:
      return "The server could not store the change";
    case ARError::UserBad:
      return "The user or group cannot be stored";
    case ARError::ImageMissing:
      return "Image does not exist on server";
    case ARError::EntriesLimited:
      return "The server returns no more entries than its limit allows";
    case ARError::EntryExists:
      return "An entry with this Request ID exists already on the form";
  }
  return "Unknown error";
}

inline void AddARError(ARStatusList* status, ARError error, const std::string& appended = {}) {
  if (status == nullptr) return;
  ARStatusStruct entry;
  entry.messageType = AR_RETURN_ERROR;
  entry.messageNum = static_cast<std::int32_t>(error);
  entry.messageText = std::string(ARErrorText(error));
  if (!appended.empty()) entry.appendedText = Excerpt(appended, kAppendedTextLength);
  status->statusList.push_back(std::move(entry));
}

inline bool HasARError(const ARStatusList& status, ARError error) {
  return !status.empty() &&
         status.statusList.front().messageNum == static_cast<std::int32_t>(error);
}

}  // namespace arapi
