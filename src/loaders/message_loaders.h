#pragma once
// The message searches of a server window. Messages are no objects of their own: each list row
// is a Message action of an active link or a filter, named by the object that holds it, with
// the action's index as the row's item data (so that a double click opens that action). Each
// search runs the active link statement and then the filter statement into one list.

#include <string>
#include <string_view>

#include "loaders/loader_skeleton.h"

namespace veltrane {

/// One row of the Messages list.
struct MessageRecord {
  std::string sourceKind;  ///< "Active Link" or "Filter"
  std::string messageText;
  std::string messageType;    ///< MessageTypeName
  std::string messageNumber;  ///< decimal
  std::string workflowName;   ///< the active link or filter
  std::string promptBar;      ///< active links: "Yes" (1), "No" (0), else empty; filters: empty
  std::string formName;       ///< the form of the mapping row
  int actionIndex = 0;        ///< below 1000 an If action, from 1000 an Else action
};

/// The list's columns.
namespace MessageListColumn {
inline constexpr int SourceKind = 0;
inline constexpr int WorkflowName = 1;
inline constexpr int Form = 2;
inline constexpr int Number = 3;
inline constexpr int Type = 4;
inline constexpr int Text = 5;
inline constexpr int PromptBar = 6;
}  // namespace MessageListColumn

/// The message type's name: 0 "Note", 1 "Warning", 2 "Error", 5 "Prompt", 6 "Accessible",
/// 7 "Tooltip"; "Unknown" for any other code.
std::string MessageTypeName(int typeCode);

/// The code of a message type's name (exact comparison); 100 for any other text.
int MessageTypeFromName(std::string_view name);

/// The record as a list row, the action index as its item data.
ListRow MessageListRow(MessageRecord record);

/// "All", and "Message Type" (text is the type's name).
LoadOutcome LoadMessages(const LoaderTarget& target, const std::string& criterion,
                         const std::string& text);

/// "Message Number": a text that is not a whole number is refused with a message.
LoadOutcome LoadMessagesByNumber(const LoaderTarget& target, const std::string& number);

/// "Message Text": the text, ignoring case, anywhere in the message text.
LoadOutcome LoadMessagesByText(const LoaderTarget& target, const std::string& text);

/// Runs an active link statement and a filter statement into the Messages list: for each
/// object its first Message action row (each statement's repeated names are its own: an active
/// link and a filter of the same name are both listed). Clears the Stop and Cancel flags.
LoadOutcome FillMessageRows(const LoaderTarget& target, const std::string& activeLinkStatement,
                            const std::string& filterStatement);

/// The message of a Message Number that is not a whole number.
inline constexpr const char* kMessageNumberNotWholeNumber =
    "Nothing to search for: the Message Number must be a whole number.";

}  // namespace veltrane
