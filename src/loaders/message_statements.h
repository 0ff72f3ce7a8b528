#pragma once
// The SQL of the message searches: the Message actions of active links (first) and of filters
// (second), one row per action and mapped form, ordered by the workflow object's name. The
// last "%s" of each takes the View By condition on the mapping table's alias "c".

#include <string>

namespace veltrane {

/// The columns of both statements; the filter statement has no prompt-bar column, so its form
/// columns come one earlier.
namespace MessageColumn {
inline constexpr int Number = 0;
inline constexpr int Type = 1;
inline constexpr int Text = 2;
inline constexpr int WorkflowId = 3;
inline constexpr int WorkflowName = 4;
inline constexpr int ActionIndex = 5;
inline constexpr int PromptBar = 6;  ///< active links only
inline constexpr int ActiveLinkFormName = 7;
inline constexpr int FilterFormName = 6;
}  // namespace MessageColumn

/// The statements of one message search.
struct MessageStatements {
  std::string activeLinks;
  std::string filters;
};

/// Every Message action.
MessageStatements AllMessagesStatements();

/// The Message actions of one type code.
MessageStatements MessagesOfTypeStatements(int typeCode);

/// The Message actions of one message number (a whole number's digits).
MessageStatements MessagesByNumberStatements(const std::string& number);

}  // namespace veltrane
