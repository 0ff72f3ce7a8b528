#pragma once
// The stand-in server's expression language: qualifications and assignments as a person types
// and reads them, and the stored (encoded) form of qualifications.
//
// Text forms, as a person reads them:
//   'Status' = "New" AND 'Priority' > 2        fields by name (or id) in single quotes
//   'TR.Status' != 'DB.Status'                 transaction and database values
//   $Short Description$                        a field on the current screen
//   $NULL$, $USER$, $DATE$, ...                the keywords
//   'Submitter' LIKE "%smith%"                 LIKE, NOT, OR, parentheses
//   ('Age' * 2) + 1 > 'Limit' % 3              arithmetic + - * / % and unary minus
//   'Status History'.New.TIME > $TIMESTAMP$    status history
//   EXTERNAL($Qualification Field$)            the qualification a field holds
//   'Status' IN (1, 2), *QUERY*                value sets and query operands
//   1.5, {DECIMAL "1.50"}, {TIME 1700000000}   reals, and {TYPE value} for the other kinds
// A single quote inside a quoted name is written twice, as is a double quote inside a string.
// NOT binds tighter than AND, AND tighter than OR (&&, || and ! are read too); a comparison
// binds tighter than all three, and arithmetic tighter than a comparison. A text compared with
// a selection field stands for the number of that label. qualification_parser.h and
// assignment_parser.h give the whole grammar; qualification_codec.cpp the stored form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "arvocab/ar_qualifier.h"

namespace arserver {

/// The fields the text refers to, looked up on the server's forms.
class FieldCatalog {
 public:
  virtual ~FieldCatalog() = default;
  /// The id of the field on form whose name is name, or whose id is name in digits; none when
  /// the form has no such field.
  virtual std::optional<std::uint32_t> FieldId(const std::string& form,
                                               const std::string& name) const = 0;
  /// The name of the field with that id on form; none when the form has no such field.
  virtual std::optional<std::string> FieldName(const std::string& form,
                                               std::uint32_t fieldId) const = 0;
  /// The number of a selection field's label ("New" of 'Status'); none when the field has no
  /// such label (the text is then kept as a character value).
  virtual std::optional<std::uint32_t> EnumValue(const std::string& /*form*/,
                                                 std::uint32_t /*fieldId*/,
                                                 const std::string& /*label*/) const {
    return std::nullopt;
  }
  /// The label of a selection field's number; none when there is none.
  virtual std::optional<std::string> EnumLabel(const std::string& /*form*/,
                                               std::uint32_t /*fieldId*/,
                                               std::uint32_t /*value*/) const {
    return std::nullopt;
  }
};

/// Why a text could not be read: the 1-based position and a reason a person understands.
struct TextError {
  int position = 0;
  std::string reason;
};

/// A parsed value or the reason it could not be parsed.
template <typename T>
struct ParseResult {
  std::optional<T> value;
  TextError error;
  explicit operator bool() const { return value.has_value(); }
};

/// Parses a join qualification written by FormatJoinQualification: each field as
/// 'form'.'field', a field of the primary form giving the tag AR_FIELD and one of the secondary
/// form AR_FIELD_CURRENT. When both members are the same form (a self-join), 'form'.'field'
/// names the primary member and $field$ the secondary one.
ParseResult<arapi::ARQualifierStruct> ParseJoinQualification(std::string_view text,
                                                             const std::string& primaryForm,
                                                             const std::string& secondaryForm,
                                                             const FieldCatalog& catalog);

/// Reads a qualification typed on form. Empty text gives an empty qualification
/// (AR_COND_OP_NONE). Fails, naming the position and the reason, on a mistake, an unknown
/// field, and a text nested too deeply.
ParseResult<arapi::ARQualifierStruct> ParseQualification(std::string_view text,
                                                         const std::string& form,
                                                         const FieldCatalog& catalog);

/// Reads a qualification on form whose $name$ fields belong to another form, the current
/// screen's: a Push Fields or Open Window qualification selects entries of its target form by
/// values of the window the workflow runs on.
ParseResult<arapi::ARQualifierStruct> ParseQualification(std::string_view text,
                                                         const std::string& form,
                                                         const std::string& screenForm,
                                                         const FieldCatalog& catalog);

/// The qualification as a person reads it, fields by name; a field the form does not have is
/// written by its id. Parsing the result on the same form gives the qualification back. A part
/// the text cannot spell (an unknown operation code, ...) is written "n/a", which no parse
/// accepts.
std::string FormatQualification(const arapi::ARQualifierStruct& qualifier, const std::string& form,
                                const FieldCatalog& catalog);
/// The same with the $name$ fields named on screenForm.
std::string FormatQualification(const arapi::ARQualifierStruct& qualifier, const std::string& form,
                                const std::string& screenForm, const FieldCatalog& catalog);

/// A join's qualification, whose fields belong to its two member forms: each field is written
/// as 'form'.'field', but in a self-join a field of the secondary member as $field$.
std::string FormatJoinQualification(const arapi::ARQualifierStruct& qualifier,
                                    const std::string& primaryForm,
                                    const std::string& secondaryForm, const FieldCatalog& catalog);

/// The stored form of a qualification: one line of text without the program's help, held in
/// the server's tables (actlink.queryShort, ...) and passed to the process commands.
std::string EncodeQualification(const arapi::ARQualifierStruct& qualifier);

/// Reads the stored form back; exactly inverts EncodeQualification. Damaged input (and
/// records deeper than 2,000 levels) fails with the position and the reason.
ParseResult<arapi::ARQualifierStruct> DecodeQualification(std::string_view encoded);

/// Reads an assignment: the text of a Set Fields, Push Fields or Open Window value.
/// targetForm is the form whose fields $name$ refer to; sourceForm (may equal it) the form
/// whose fields plain 'name' refer to. $name$ gives a field assignment from form "*",
/// 'name' one from sourceForm, 'form'.'name' one from any other form ("@" and "" included).
ParseResult<arapi::ARAssignStruct> ParseAssignment(std::string_view text,
                                                   const std::string& targetForm,
                                                   const std::string& sourceForm,
                                                   const FieldCatalog& catalog);

/// The assignment as a person reads it; ParseAssignment inverts it.
std::string FormatAssignment(const arapi::ARAssignStruct& assignment, const std::string& targetForm,
                             const std::string& sourceForm, const FieldCatalog& catalog);

}  // namespace arserver
