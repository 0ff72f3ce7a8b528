#pragma once
// The field searches of a server window: one loader per criterion, each building its statement
// and running it through the loader skeleton into the Fields list, and the row record that
// list shows.

#include <cstdint>
#include <string>

#include "loaders/loader_skeleton.h"
#include "loaders/whole_number.h"

namespace veltrane {

/// The Fields list's twelve columns. The costly ones (the character details QBE match, maximum
/// length and menu, and the permissions) are empty unless the column preferences show them.
namespace FieldListColumn {
inline constexpr int Name = 0;
inline constexpr int Id = 1;
inline constexpr int Type = 2;
inline constexpr int EntryMode = 3;
inline constexpr int QbeMatch = 4;  ///< switches the three character details
inline constexpr int MaxLength = 5;
inline constexpr int Menu = 6;
inline constexpr int Form = 7;
inline constexpr int Modified = 8;
inline constexpr int ModifiedBy = 9;
inline constexpr int Permissions = 10;  ///< "group (View); group (Change)"
inline constexpr int HelpText = 11;
}  // namespace FieldListColumn

/// "All" (criterion), and "Field Type" (the text names the field type, or "DATA Fields Only").
LoadOutcome LoadFields(const LoaderTarget& target, const std::string& criterion,
                       const std::string& text);

/// "Field ID": a text that is not a whole number is refused with a message.
LoadOutcome LoadFieldsById(const LoaderTarget& target, const std::string& fieldId);

/// "Name": a LIKE pattern as typed.
LoadOutcome LoadFieldsByName(const LoaderTarget& target, const std::string& pattern);

/// "Modified By": last changed by the user.
LoadOutcome LoadFieldsModifiedBy(const LoaderTarget& target, const std::string& user);

/// "Modified Since": changed at or after time (seconds since 1970).
LoadOutcome LoadFieldsModifiedSince(const LoaderTarget& target, std::int64_t time);

/// "Change History" and "Help Text": the text, ignoring case, anywhere in that text. The
/// statement runs with errors off; a failure is told as a message.
LoadOutcome LoadFieldsByText(const LoaderTarget& target, const std::string& criterion,
                             const std::string& text);

/// Runs a field statement (its last "%s" takes the View By condition on b.schemaId) into the
/// list with errors shown, every row one field of one form. Leaves the Stop and Cancel flags as
/// they are.
LoadOutcome FillFieldRows(const LoaderTarget& target, const std::string& statement);

}  // namespace veltrane
