/*
 * Supplies the labels of the checklist rows and turns the ticks into the switches of a search.
 * Labels, ticks and the row constants share one numbering, so a row added or moved in one must be
 * changed in all of them.
 */
#include "references/field_ref_checklist.h"

#include <algorithm>

namespace veltrane {
namespace {

bool AnyOf(const FieldRefChecks& checks, std::initializer_list<int> rows) {
  for (const int row : rows) {
    if (checks[static_cast<std::size_t>(row)]) return true;
  }
  return false;
}

// Both ends are included, so the rows of a group must stay consecutive.
bool AnyBetween(const FieldRefChecks& checks, int first, int last) {
  for (int row = first; row <= last; ++row) {
    if (checks[static_cast<std::size_t>(row)]) return true;
  }
  return false;
}

}  // namespace

const std::array<ChecklistRow, kChecklistRowCount>& ChecklistRows() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::array<ChecklistRow, kChecklistRowCount> rows = {{
      {"Trigger/Run If", "ACTIVE LINK"},
      {"Change Fields", "ACTIVE LINK"},
      {"DDE", "ACTIVE LINK"},
      {"Direct SQL", "ACTIVE LINK"},
      {"Goto Action", "ACTIVE LINK"},
      {"Message", "ACTIVE LINK"},
      {"Open Window", "ACTIVE LINK"},
      {"Push Fields", "ACTIVE LINK"},
      {"Run Process", "ACTIVE LINK"},
      {"Set Fields", "ACTIVE LINK"},
      {"Run Macro", "ACTIVE LINK"},
      {"Run If", "FILTER"},
      {"Notify", "FILTER"},
      {"Push Fields", "FILTER"},
      {"Goto Action", "FILTER"},
      {"Direct SQL", "FILTER"},
      {"Message", "FILTER"},
      {"Run Process", "FILTER"},
      {"Set fields", "FILTER"},
      {"Run If", "ESCALATION"},
      {"Direct SQL", "ESCALATION"},
      {"Notify", "ESCALATION"},
      {"Push Fields", "ESCALATION"},
      {"Run Process", "ESCALATION"},
      {"SetFields", "ESCALATION"},
      {"Qualifications, Label Fields and Value Field", "MENU"},
  }};
  return rows;
}

FieldRefSearchOptions GetSearchOptions(const FieldRefChecks& checks) {
  using namespace checklist;
  FieldRefSearchOptions options;
  options.activeLinkRunIf = checks[kActiveLinkRunIf];
  options.filterRunIf = checks[kFilterRunIf];
  options.escalationRunIf = checks[kEscalationRunIf];
  options.menus = checks[kMenus];
  // Each of these rows also lies in one of the action ranges below. Ticking only row 6 therefore
  // sets foreignWorkflow and activeLinkActions together.
  options.foreignWorkflow = AnyOf(
      checks, {kActiveLinkOpenWindow, kActiveLinkPushFields, kActiveLinkSetFields,
               kFilterPushFields, kFilterSetFields, kEscalationPushFields, kEscalationSetFields});
  // The run-if rows 0, 11 and 19 have switches of their own and stay outside these ranges: ticking
  // only row 11 leaves filterActions off.
  options.activeLinkActions = AnyBetween(checks, kActiveLinkChangeFields, kActiveLinkRunMacro);
  options.filterActions = AnyBetween(checks, kFilterNotify, kFilterSetFields);
  options.escalationActions = AnyBetween(checks, kEscalationDirectSql, kEscalationSetFields);
  return options;
}

bool AnyTicked(const FieldRefChecks& checks) {
  return std::find(checks.begin(), checks.end(), true) != checks.end();
}

}  // namespace veltrane
