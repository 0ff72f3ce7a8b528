#pragma once
// Writes an assignment record as text that AssignmentParser reads back as the same record.

#include <string>

#include "arvocab/ar_qualifier.h"
#include "arserver/assignment_parser.h"
#include "arserver/expression_text.h"

namespace arserver {

class AssignmentWriter {
 public:
  AssignmentWriter(const FieldCatalog& catalog, AssignmentForms forms);

  /// The whole text of an assignment (empty for none).
  std::string Text(const arapi::ARAssignStruct& assignment) const;

 private:
  void Nested(const arapi::ARAssignStruct& assignment, bool parenthesise, std::string& out) const;
  void Arithmetic(const arapi::ARAssignStruct& assignment, std::string& out) const;
  void Function(const arapi::ARAssignStruct& assignment, std::string& out) const;
  void Field(const arapi::ARAssignFieldStruct& field, std::string& out) const;
  void FieldClauses(const arapi::ARAssignFieldStruct& field, std::string& out) const;
  void Sql(const arapi::ARAssignSQLStruct& sql, std::string& out) const;
  void FilterApi(const arapi::ARAssignStruct& assignment, std::string& out) const;
  void Dde(const arapi::ARDDEStruct& dde, std::string& out) const;

  const FieldCatalog& m_catalog;
  AssignmentForms m_forms;
};

}  // namespace arserver
