/*
 * Builds the searchable text of Set Fields and Push Fields actions: a head with server and form,
 * then one part per item, closed by a backslash. Both overloads leave the fields a value reads to
 * AppendAssignSources.
 */
#include "arserver/assign_short.h"

namespace arserver {
namespace {

using namespace arapi;

// Walks the value depth first, so a sum of field 7 and field 8 of form A adds "(A.7)(A.8)";
// constants add nothing.
void AppendAssignSources(std::string& text, const ARAssignStruct& assign) {
  if (assign.assignType == AR_ASSIGN_TYPE_FIELD) {
    text += "(" + assign.field.schema + "." + std::to_string(assign.field.fieldId) + ")";
  }
  for (const auto& operand : assign.operands) AppendAssignSources(text, operand);
}

}  // namespace

std::string AssignShort(const ARSetFieldsActionStruct& set) {
  std::string text = set.sampleServer + "\\" + set.sampleSchema + "\\";
  for (const auto& item : set.fieldList) {
    text += std::to_string(item.fieldId) + "=" + std::to_string(item.assignment.assignType);
    AppendAssignSources(text, item.assignment);
    text += "\\";
  }
  return text;
}

std::string AssignShort(const ARPushFieldsActionStruct& push) {
  std::string text = push.sampleServer + "\\" + push.sampleSchema + "\\";
  for (const auto& item : push.pushFieldsList) {
    text += item.field.schema + "." + std::to_string(item.field.fieldId) + "=" +
            std::to_string(item.assign.assignType);
    AppendAssignSources(text, item.assign);
    text += "\\";
  }
  return text;
}

}  // namespace arserver
