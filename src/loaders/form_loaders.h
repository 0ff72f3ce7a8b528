#pragma once
// The form searches of a server window: one loader per criterion, each building its statement
// and running it through the loader skeleton into the Forms list, and the row record that
// list (and the container lists) show.

#include <array>
#include <cstdint>
#include <string>

#include "loaders/loader_skeleton.h"

namespace veltrane {

/// One row of a container list, as ten texts; what each text holds is the kind's
/// (ContainerText).
struct CForm {
  std::array<std::string, 10> texts;
};

/// The Forms list's columns 0 to 8.
namespace FormText {
inline constexpr int Name = 0;
inline constexpr int Id = 1;
inline constexpr int Type = 2;
inline constexpr int Modified = 3;
inline constexpr int ModifiedBy = 4;
inline constexpr int Fields = 5;
inline constexpr int Views = 6;
inline constexpr int Permissions = 7;  ///< costly: only while the list's column 7 is shown
inline constexpr int HelpText = 8;
}  // namespace FormText

/// "All", "Forms Containing Data" and "Form Type": the search text names the choice ("Display
/// all forms", a form type, "All regular forms with a record count > 0"); another text is
/// refused. Forms Containing Data counts each regular form's records and keeps those with data;
/// a form whose count cannot be read is left out and named (outcome.uncheckedRows).
LoadOutcome LoadForms(const LoaderTarget& target, const std::string& searchText);

/// "Name": a LIKE pattern as typed; empty: "No name was provided.".
LoadOutcome LoadFormsByName(const LoaderTarget& target, const std::string& pattern);

/// "Alias": the forms on which the alias is the whole value of display property 206, 207, 208
/// or 209 (letter case counts), each once; empty: "No alias was provided.".
LoadOutcome LoadFormsByAlias(const LoaderTarget& target, const std::string& alias);

/// "Modified By": last changed by the user; empty: "Nothing to search for.".
LoadOutcome LoadFormsModifiedBy(const LoaderTarget& target, const std::string& user);

/// "Modified Since": changed at or after time (seconds since 1970).
LoadOutcome LoadFormsModifiedSince(const LoaderTarget& target, std::int64_t time);

/// "Help Text" and "Change History": the text, ignoring case, anywhere in that text; empty:
/// "Nothing to search for.".
LoadOutcome LoadFormsByText(const LoaderTarget& target, const std::string& text,
                            const std::string& criterion);

/// Runs a form statement into the list with errors shown, every row a form, and selects the
/// first row. Clears the Stop and Cancel flags first.
LoadOutcome FillFormRows(const LoaderTarget& target, const std::string& statement);

/// Runs a form statement with errors off and keeps the forms whose data table holds at least one
/// record (one count statement per form); a form whose count cannot be read is left out, and
/// the person is told which after the search.
LoadOutcome FillFormsWithRecords(const LoaderTarget& target, const std::string& statement);

/// Runs the alias statement and keeps the forms on which the alias (as typed) is the whole value
/// of a display property 206 to 209, each form once.
LoadOutcome FillFormsByAlias(const LoaderTarget& target, const std::string& statement,
                             const std::string& alias);

/// The refusals of empty typed text.
inline constexpr const char* kNoNameProvided = "No name was provided.";
inline constexpr const char* kNoAliasProvided = "No alias was provided.";
inline constexpr const char* kNothingToSearchFor = "Nothing to search for.";

}  // namespace veltrane
