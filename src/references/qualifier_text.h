#pragma once
// Qualifications written as plain text for the field reference search, which looks for a
// field id in them: a field of the form as 'id', a field of the current screen as 'id' or, in
// the rendering that tells the two apart, as $id$.

#include <cstdint>
#include <string>
#include <string_view>

#include "arvocab/ar_qualifier.h"

namespace veltrane {

/// How deep a qualification or assignment record the server stores (a chain of n ANDs is n
/// levels deep): it refuses deeper texts and stored forms. The writers go no deeper.
inline constexpr int kMaxRecordDepth = 2000;

/// What a record nested deeper than the server accepts is written as, in place of its content.
inline constexpr const char* kTooDeeplyNested = "(too deeply nested)";

/// " + ", " - ", " * ", " / ", " % " for the binary arithmetic operators; empty for any other.
std::string_view ArithmeticOperatorText(std::uint32_t operation);

/// Appends the qualification to out: "(left) AND (right)", "(left) OR (right)", "NOT (q)", a
/// comparison as "left op right" with no parentheses, "EXTERNAL ($id$)"; an absent (null) or
/// empty qualification and unknown operations append nothing. A field of the current screen is
/// written as a field of the form, 'id'.
void WriteQualifier(const arapi::ARQualifierStruct* qualifier, std::string& out);

/// Appends one operand as WriteQualifier writes it: 'id' for a field of the form or of the
/// current screen, 'TR.id', 'DB.id', values ($NULL$, $KEYWORD$, numbers, "text", "n/a" for
/// types with no text), arithmetic in parentheses, Status History.n.USER|TIME, *QUERY*.
void WriteQualOperand(const arapi::ARFieldValueOrArithStruct& operand, std::string& out);

/// As WriteQualifier, but a field of the current screen is written $id$, so that a caller can
/// tell it from a field of the form the qualification reads ('id').
void RenderQualifier(const arapi::ARQualifierStruct* qualifier, std::string& out);

/// As WriteQualOperand, but a field of the current screen is written $id$.
void RenderOperand(const arapi::ARFieldValueOrArithStruct& operand, std::string& out);

/// The text RenderQualifier writes for the qualification.
std::string RenderedQualifier(const arapi::ARQualifierStruct& qualifier);

/// The text WriteQualifier writes for the qualification.
std::string WrittenQualifier(const arapi::ARQualifierStruct& qualifier);

}  // namespace veltrane
