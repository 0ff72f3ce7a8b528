/*
 * Connects the public parse and format functions to the readers and writers that do the work. Each
 * qualification function first packs its form names into a FieldScope, which settles where 'name'
 * and $name$ are looked up, and then goes through ReadCondition or WriteCondition. Assignments
 * take their own route with a pair of target and source forms. A parse result holds either a value
 * or the parser's first error. A text reads back as the same fields only when parsing and
 * formatting are given the same forms.
 */
#include "arserver/expression_text.h"

#include <utility>

#include "arserver/assignment_parser.h"
#include "arserver/assignment_writer.h"
#include "arserver/expression_fields.h"
#include "arserver/expression_parser.h"
#include "arserver/qualification_parser.h"
#include "arserver/qualification_writer.h"

namespace arserver {

using arapi::ARQualifierStruct;

namespace {

ParseResult<ARQualifierStruct> ReadCondition(std::string_view text, FieldScope scope,
                                             const FieldCatalog& catalog) {
  ParseResult<ARQualifierStruct> result;
  ExpressionParser parser(text, catalog);
  // Text made only of blanks also ends here, because the tokenizer skips them before it reports
  // the end.
  if (parser.Tokens().Peek().kind == TokenKind::End) {
    result.value = ARQualifierStruct{};
    return result;
  }
  auto condition =
      QualificationParser(parser, FieldResolver(catalog, std::move(scope))).Condition();
  // The condition stops at a parenthesis it did not open, as in 'A' = 1). This case gets its own
  // message, clearer than the list of expected words that ExpectEnd would give.
  if (condition && parser.Tokens().Peek().IsSymbol(")")) {
    parser.Fail(parser.Tokens().Peek().offset, "this ')' has no matching '('");
  } else if (condition && parser.ExpectEnd("AND, OR or the end of the qualification")) {
    result.value = std::move(condition->qualifier);
    return result;
  }
  // Reached when the condition could not be read or when something is left over after it; in both
  // cases the value stays empty.
  result.error = parser.Error();
  return result;
}

std::string WriteCondition(const ARQualifierStruct& qualifier, FieldScope scope,
                           const FieldCatalog& catalog) {
  const FieldResolver fields(catalog, std::move(scope));
  std::string text;
  QualificationWriter(fields).Condition(qualifier, text);
  return text;
}

// In a join, the current screen is the secondary member.
FieldScope JoinScope(const std::string& primaryForm, const std::string& secondaryForm) {
  // The secondary form is given twice: once for looking up $name$, and once to mark the scope as a
  // join. If both forms have the same name, FieldResolver treats it as a self-join.
  return FieldScope{primaryForm, secondaryForm, secondaryForm};
}

}  // namespace

// The form also serves as the screen form, so 'Status' and $Status$ are looked up on the same
// form.
ParseResult<ARQualifierStruct> ParseQualification(std::string_view text, const std::string& form,
                                                  const FieldCatalog& catalog) {
  return ReadCondition(text, FieldScope::Form(form), catalog);
}

ParseResult<ARQualifierStruct> ParseQualification(std::string_view text, const std::string& form,
                                                  const std::string& screenForm,
                                                  const FieldCatalog& catalog) {
  // Leaving the secondary form empty keeps this from counting as a join, even though two different
  // forms are involved.
  return ReadCondition(text, FieldScope{form, screenForm, std::nullopt}, catalog);
}

ParseResult<ARQualifierStruct> ParseJoinQualification(std::string_view text,
                                                      const std::string& primaryForm,
                                                      const std::string& secondaryForm,
                                                      const FieldCatalog& catalog) {
  return ReadCondition(text, JoinScope(primaryForm, secondaryForm), catalog);
}

std::string FormatQualification(const ARQualifierStruct& qualifier, const std::string& form,
                                const FieldCatalog& catalog) {
  return WriteCondition(qualifier, FieldScope::Form(form), catalog);
}

// The screen form affects only how $name$ fields are named; the other fields are still named on
// form.
std::string FormatQualification(const ARQualifierStruct& qualifier, const std::string& form,
                                const std::string& screenForm, const FieldCatalog& catalog) {
  return WriteCondition(qualifier, FieldScope{form, screenForm, std::nullopt}, catalog);
}

std::string FormatJoinQualification(const ARQualifierStruct& qualifier,
                                    const std::string& primaryForm,
                                    const std::string& secondaryForm, const FieldCatalog& catalog) {
  return WriteCondition(qualifier, JoinScope(primaryForm, secondaryForm), catalog);
}

ParseResult<arapi::ARAssignStruct> ParseAssignment(std::string_view text,
                                                   const std::string& targetForm,
                                                   const std::string& sourceForm,
                                                   const FieldCatalog& catalog) {
  ParseResult<arapi::ARAssignStruct> result;
  ExpressionParser parser(text, catalog);
  // Empty text has no shortcut here, unlike in ReadCondition; the assignment parser decides what
  // it means.
  result.value = AssignmentParser(parser, AssignmentForms{targetForm, sourceForm}).Assignment();
  if (!result.value) result.error = parser.Error();
  return result;
}

std::string FormatAssignment(const arapi::ARAssignStruct& assignment, const std::string& targetForm,
                             const std::string& sourceForm, const FieldCatalog& catalog) {
  return AssignmentWriter(catalog, AssignmentForms{targetForm, sourceForm}).Text(assignment);
}

}  // namespace arserver
