/*
 * Builds the statement pairs of the message searches by putting optional conditions into two fixed
 * joins. A condition is either empty or ends in " AND ", because more conditions follow it
 * directly. The order of the selected columns must stay that of MessageColumn.
 */
#include "loaders/message_statements.h"

namespace veltrane {
namespace {

std::string ActiveLinkStatement(const std::string& number, const std::string& type) {
  return "SELECT a.msgNum, a.msgType, a.msgText, a.actlinkId, b.name, a.actionIndex, a.msgPane, "
         "d.name, d.schemaId FROM actlink_message a, actlink b, actlink_mapping c, arschema d "
         "WHERE " +
         number + "b.actlinkId = a.actlinkId AND c.actlinkId = b.actlinkId AND " + type +
         "d.schemaId = c.schemaId %s ORDER BY b.name";
}

// No msgPane is selected here, which moves d.name from column 7 to column 6.
std::string FilterStatement(const std::string& number, const std::string& type) {
  return "SELECT a.msgNum, a.msgType, a.msgText, a.filterId, b.name, a.actionIndex, d.name, "
         "d.schemaId FROM filter_message a, filter b, filter_mapping c, arschema d WHERE " +
         number + "b.filterId = a.filterId AND b.filterId = c.filterId AND " + type +
         "d.schemaId = c.schemaId %s ORDER BY b.name";
}

}  // namespace

MessageStatements AllMessagesStatements() {
  return {ActiveLinkStatement("", ""), FilterStatement("", "")};
}

MessageStatements MessagesOfTypeStatements(int typeCode) {
  // Type 2 gives "a.msgType = 2 AND ", which stands just before the join to the form table.
  const std::string type = "a.msgType = " + std::to_string(typeCode) + " AND ";
  return {ActiveLinkStatement("", type), FilterStatement("", type)};
}

MessageStatements MessagesByNumberStatements(const std::string& number) {
  const std::string condition = "a.msgNum = " + number + " AND ";
  return {ActiveLinkStatement(condition, ""), FilterStatement(condition, "")};
}

}  // namespace veltrane
