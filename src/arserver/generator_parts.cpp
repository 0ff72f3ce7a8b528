#include "arserver/generator_parts.h"

#include <cstdio>

namespace arserver {

using namespace arapi;

namespace {

ARQualifierStruct FieldEquals(std::uint32_t fieldId, ARFieldValueOrArithStruct value) {
  ARQualifierStruct q;
  q.operation = AR_COND_OP_REL_OP;
  q.relOp.operation = AR_REL_OP_EQUAL;
  q.relOp.operand1.tag = AR_FIELD;
  q.relOp.operand1.fieldId = fieldId;
  q.relOp.operand2 = std::move(value);
  return q;
}

}  // namespace

std::string Numbered(const char* prefix, int number) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%s %05d", prefix, number);
  return buffer;
}

ARQualifierStruct StatusIs(std::uint32_t value) {
  ARFieldValueOrArithStruct status;
  status.tag = AR_VALUE;
  status.value = ARValueStruct::Number(AR_DATA_TYPE_ENUM, value);
  return FieldEquals(7, std::move(status));
}

ARQualifierStruct SameRequest() {
  ARFieldValueOrArithStruct current;
  current.tag = AR_FIELD_CURRENT;
  current.fieldId = 1;
  return FieldEquals(1, std::move(current));
}

}  // namespace arserver
