/*
 * Sorts the server's forms into available and chosen, moves rows between the two, and turns the
 * chosen ones into an SQL condition. The functions keep no state and work on the vectors they are
 * given. Rows enter a list through InsertFormSorted, which keeps both lists in FormNameBefore
 * order. Ids are not checked until ChooseViewBy asks ViewByClause for the condition.
 */
#include "serverwindow/view_by.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace veltrane {
namespace {

// ViewByClause puts the id into the SQL unquoted, so only digits with an optional leading minus
// pass. "12" and "-5" are accepted; "", "-", "+5" and " 5" are not.
bool IsWholeNumber(const std::string& text) {
  std::size_t start = text.size() > 1 && text[0] == '-' ? 1 : 0;
  return start < text.size() && std::all_of(text.begin() + start, text.end(),
                                            [](unsigned char c) { return std::isdigit(c) != 0; });
}

// When one text is the start of the other, the shorter goes first: "Form" before "form2". The
// casts are needed because tolower is undefined for negative char values.
int CompareIgnoringCase(const std::string& a, const std::string& b) {
  const std::size_t length = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < length; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

std::optional<std::string> ViewByClause(const std::vector<FormRow>& chosen) {
  if (chosen.empty()) return std::nullopt;
  std::string clause = "(";
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    // One bad id voids the whole clause, so no form is silently left out of the search.
    if (!IsWholeNumber(chosen[i].id)) return std::nullopt;
    if (i > 0) clause += " OR ";
    clause += "(schemaId = " + chosen[i].id + ")";
  }
  // The outer parentheses hold the ORs together when the clause is combined with other conditions.
  return clause + ")";
}

bool FormNameBefore(const FormRow& a, const FormRow& b) {
  const int folded = CompareIgnoringCase(a.name, b.name);
  if (folded != 0) return folded < 0;
  // Names differing only in case fall back to byte order: "FORM" goes before "Form".
  return a.name < b.name;
}

void InsertFormSorted(std::vector<FormRow>& list, FormRow row) {
  // The binary search needs a list already in FormNameBefore order.
  const auto at = std::upper_bound(list.begin(), list.end(), row, FormNameBefore);
  list.insert(at, std::move(row));
}

ViewByLists SplitViewByForms(const std::vector<FormRow>& serverForms,
                             const std::vector<std::string>& chosenNames) {
  ViewByLists lists;
  for (const FormRow& form : serverForms) {
    // The match is case-sensitive, and chosen names the server no longer has simply drop out.
    const auto equal = std::count(chosenNames.begin(), chosenNames.end(), form.name);
    if (equal == 0) {
      InsertFormSorted(lists.available, form);
    } else {
      for (long i = 0; i < equal; ++i) InsertFormSorted(lists.chosen, form);
    }
  }
  return lists;
}

void MoveFormRows(std::vector<FormRow>& from, std::vector<FormRow>& to,
                  const std::vector<int>& positions) {
  // The set removes repeats and makes the order of positions irrelevant: from A, B, C with
  // positions 2, 0, 2, 7, A and C move and B stays. The two lists must be different vectors.
  std::set<int> chosen;
  for (int position : positions) {
    if (position >= 0 && position < static_cast<int>(from.size())) chosen.insert(position);
  }
  std::vector<FormRow> kept;
  for (int i = 0; i < static_cast<int>(from.size()); ++i) {
    if (chosen.count(i) != 0) {
      InsertFormSorted(to, from[i]);
    } else {
      kept.push_back(std::move(from[i]));
    }
  }
  from = std::move(kept);
}

void MoveAllFormRows(std::vector<FormRow>& from, std::vector<FormRow>& to) {
  for (FormRow& row : from) InsertFormSorted(to, std::move(row));
  // The moved-from rows are still in the vector and have to be cleared away.
  from.clear();
}

ViewByOutcome ChooseViewBy(const std::vector<FormRow>& chosen) {
  ViewByOutcome outcome;
  if (chosen.empty()) {
    outcome.error = kNoFormsSelected;
    return outcome;
  }
  auto clause = ViewByClause(chosen);
  // An empty list was ruled out above, so a missing clause means a bad id, and the loop names the
  // first form that has one.
  if (!clause) {
    for (const FormRow& row : chosen) {
      if (!IsWholeNumber(row.id)) {
        outcome.error = "The form \"" + row.name + "\" has no valid id (\"" + row.id + "\").";
        break;
      }
    }
    return outcome;
  }
  ViewByChoice choice;
  choice.clause = std::move(*clause);
  for (const FormRow& row : chosen) choice.forms.push_back(row.name);
  outcome.choice = std::move(choice);
  return outcome;
}

}  // namespace veltrane
