#pragma once
// Qualifications (the Run If of workflow, search qualifications, join criteria) and the
// assignments of Set Fields, Push Fields and Open Window actions, as trees of records.

#include <cstdint>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"

namespace arapi {

enum : std::uint32_t {
  AR_COND_OP_NONE = 0,  ///< an empty qualification
  AR_COND_OP_AND = 1,
  AR_COND_OP_OR = 2,
  AR_COND_OP_NOT = 3,
  AR_COND_OP_REL_OP = 4,      ///< a comparison
  AR_COND_OP_FROM_FIELD = 5,  ///< EXTERNAL(field): the qualification a field holds
};

enum : std::uint32_t {
  AR_REL_OP_EQUAL = 1,
  AR_REL_OP_GREATER = 2,
  AR_REL_OP_GREATER_EQUAL = 3,
  AR_REL_OP_LESS = 4,
  AR_REL_OP_LESS_EQUAL = 5,
  AR_REL_OP_NOT_EQUAL = 6,
  AR_REL_OP_LIKE = 7,
  AR_REL_OP_IN = 8,
};

/// What an operand is.
enum : std::uint32_t {
  AR_FIELD = 1,  ///< a field of the form, by id
  AR_VALUE = 2,  ///< a value (also $NULL$ and the $KEYWORD$s)
  AR_ARITHMETIC = 3,
  AR_STAT_HISTORY = 4,  ///< 'Status History'.<state>.<USER|TIME>
  AR_VALUE_SET = 5,
  AR_FIELD_TRAN = 50,  ///< 'TR.field': the value in the transaction
  AR_FIELD_DB = 51,    ///< 'DB.field': the value in the database
  AR_LOCAL_VARIABLE = 52,
  AR_QUERY = 53,          ///< a query operand, written as *QUERY*
  AR_FIELD_CURRENT = 99,  ///< a field on the current screen ($field$)
};

enum : std::uint32_t {
  AR_ARITH_OP_ADD = 1,
  AR_ARITH_OP_SUBTRACT = 2,
  AR_ARITH_OP_MULTIPLY = 3,
  AR_ARITH_OP_DIVIDE = 4,
  AR_ARITH_OP_MODULO = 5,
  AR_ARITH_OP_NEGATE = 6,  ///< unary minus: the right operand only
};

enum : std::uint32_t { AR_STAT_HISTORY_USER = 1, AR_STAT_HISTORY_TIME = 2 };

struct ARStatHistoryValue {
  std::uint32_t enumVal = 0;     ///< the status value
  std::uint32_t userOrTime = 0;  ///< AR_STAT_HISTORY_USER or AR_STAT_HISTORY_TIME
  bool operator==(const ARStatHistoryValue&) const = default;
};

/// One side of a comparison or of an arithmetic operation.
struct ARFieldValueOrArithStruct {
  std::uint32_t tag = AR_VALUE;
  std::uint32_t fieldId = 0;         ///< AR_FIELD, AR_FIELD_TRAN, AR_FIELD_DB, AR_FIELD_CURRENT
  ARValueStruct value;               ///< AR_VALUE
  std::uint32_t arithOperation = 0;  ///< AR_ARITHMETIC: AR_ARITH_OP_*
  /// AR_ARITHMETIC: left and right operand; for AR_ARITH_OP_NEGATE the right one only.
  std::vector<ARFieldValueOrArithStruct> arithOperands;
  ARStatHistoryValue statHistory;       ///< AR_STAT_HISTORY
  std::vector<ARValueStruct> valueSet;  ///< AR_VALUE_SET
  bool operator==(const ARFieldValueOrArithStruct&) const = default;
};

struct ARRelOpStruct {
  std::uint32_t operation = AR_REL_OP_EQUAL;
  ARFieldValueOrArithStruct operand1;
  ARFieldValueOrArithStruct operand2;
  bool operator==(const ARRelOpStruct&) const = default;
};

/// A qualification: AND and OR have two operands, NOT one; a comparison lives in relOp;
/// EXTERNAL names its field in fieldId.
struct ARQualifierStruct {
  std::uint32_t operation = AR_COND_OP_NONE;
  std::vector<ARQualifierStruct> operands;
  ARRelOpStruct relOp;
  std::uint32_t fieldId = 0;
  bool operator==(const ARQualifierStruct&) const = default;
};

inline void FreeARQualifierStruct(ARQualifierStruct* qualifier, bool = false) {
  if (qualifier != nullptr) *qualifier = {};
}

// ---------------------------------------------------------------------------------------------
// Assignments

enum : std::uint32_t {
  AR_ASSIGN_TYPE_NONE = 0,
  AR_ASSIGN_TYPE_VALUE = 1,
  AR_ASSIGN_TYPE_FIELD = 2,
  AR_ASSIGN_TYPE_PROCESS = 3,
  AR_ASSIGN_TYPE_ARITH = 4,
  AR_ASSIGN_TYPE_FUNCTION = 5,
  AR_ASSIGN_TYPE_DDE = 6,
  AR_ASSIGN_TYPE_SQL = 7,
  AR_ASSIGN_TYPE_FILTER_API = 8,
};

/// A field of another (or the current) form as a source or a target. A form name of "*", "@"
/// or "" means the current form.
struct ARAssignFieldStruct {
  std::string server;
  std::string schema;
  ARQualifierStruct qualifier;  ///< selects the entry
  std::uint32_t tag = AR_FIELD;
  std::uint32_t fieldId = 0;
  std::uint32_t noMatchOption = 0;
  std::uint32_t multiMatchOption = 0;
  bool operator==(const ARAssignFieldStruct&) const = default;
};

struct ARDDEStruct {
  std::string serviceName;
  std::string topic;
  std::string item;
  std::uint32_t action = 0;
  std::string pathToProgram;
  std::string command;
  bool operator==(const ARDDEStruct&) const = default;
};

struct ARAssignSQLStruct {
  std::string server;
  std::string sqlCommand;
  std::uint32_t valueIndex = 0;
  std::uint32_t noMatchOption = 0;
  std::uint32_t multiMatchOption = 0;
  bool operator==(const ARAssignSQLStruct&) const = default;
};

struct ARAssignFilterApiStruct {
  std::string serviceName;
  std::uint32_t valueIndex = 0;
  bool operator==(const ARAssignFilterApiStruct&) const = default;
};

/// The value an action assigns: a value, a field, a process, arithmetic over assignments, a
/// function of assignments, a DDE request, an SQL command or a filter API call.
struct ARAssignStruct {
  std::uint32_t assignType = AR_ASSIGN_TYPE_NONE;
  ARValueStruct value;                   ///< VALUE
  ARAssignFieldStruct field;             ///< FIELD
  std::string process;                   ///< PROCESS: the command text
  std::uint32_t operation = 0;           ///< ARITH: AR_ARITH_OP_*; FUNCTION: the function code
  std::vector<ARAssignStruct> operands;  ///< ARITH: left, right (NEGATE: right); FUNCTION: params
  ARDDEStruct dde;                       ///< DDE
  ARAssignSQLStruct sql;                 ///< SQL
  ARAssignFilterApiStruct filterApi;     ///< FILTER_API
  std::vector<ARAssignStruct> filterApiInputs;  ///< FILTER_API: its inputs
  bool operator==(const ARAssignStruct&) const = default;
};

}  // namespace arapi
