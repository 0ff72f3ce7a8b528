#pragma once
// The View By restriction: the forms a search is limited to, as the SQL condition on the form
// id that the loaders append to their statements.

#include <optional>
#include <string>
#include <vector>

namespace veltrane {

/// A form as the View By lists show it: name and id (the server's text of arschema.schemaId).
struct FormRow {
  std::string name;
  std::string id;
  bool operator==(const FormRow&) const = default;
};

/// The condition for the chosen forms, in their order: "((schemaId = 12) OR (schemaId = 15))".
/// No value when the list is empty or an id is not a whole number.
std::optional<std::string> ViewByClause(const std::vector<FormRow>& chosen);

/// Whether a goes before b in the View By lists: by name ignoring case (then as written, so the
/// order is always the same).
bool FormNameBefore(const FormRow& a, const FormRow& b);

/// Puts the row where the sorted list keeps it (after rows that compare equal).
void InsertFormSorted(std::vector<FormRow>& list, FormRow row);

/// The two lists of the dialog: a server form whose name equals (exactly) one of the chosen
/// names goes to the View By list, once for each equal entry; every other form to Available.
/// Both come out sorted.
struct ViewByLists {
  std::vector<FormRow> available;
  std::vector<FormRow> chosen;
};
ViewByLists SplitViewByForms(const std::vector<FormRow>& serverForms,
                             const std::vector<std::string>& chosenNames);

/// Moves the rows at the given positions from one list to the other, keeping the target
/// sorted; positions outside the list are ignored.
void MoveFormRows(std::vector<FormRow>& from, std::vector<FormRow>& to,
                  const std::vector<int>& positions);
/// Moves every row.
void MoveAllFormRows(std::vector<FormRow>& from, std::vector<FormRow>& to);

/// What OK of the dialog leaves in the document.
struct ViewByChoice {
  std::string clause;
  std::vector<std::string> forms;
};

/// The choice for the View By list at OK, or the message the dialog shows before it stays open
/// (an empty list: kNoFormsSelected; a form whose id is not a whole number).
struct ViewByOutcome {
  std::optional<ViewByChoice> choice;
  std::string error;
};
ViewByOutcome ChooseViewBy(const std::vector<FormRow>& chosen);

inline constexpr const char* kNoFormsSelected = "No forms have been selected.";
inline constexpr const char* kViewByExplanation =
    "Limit search results to objects related to the form(s) in the \"View By\" list.\nThis does "
    "not apply to Forms, Applications, Packing Lists, Web Services or Menus. ";

}  // namespace veltrane
