#include "arserver/generator_parts.h"

#include <cstdio>

namespace arserver {

using namespace arapi;

std::string Numbered(const char* prefix, int number) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%s %05d", prefix, number);
  return buffer;
}

ARQualifierStruct StatusIs(std::uint32_t value) {
  ARQualifierStruct q;
  q.operation = AR_COND_OP_REL_OP;
  q.relOp.operation = AR_REL_OP_EQUAL;
  q.relOp.operand1.tag = AR_FIELD;
  q.relOp.operand1.fieldId = 7;
  q.relOp.operand2.tag = AR_VALUE;
  q.relOp.operand2.value = ARValueStruct::Number(AR_DATA_TYPE_ENUM, value);
  return q;
}

}  // namespace arserver
