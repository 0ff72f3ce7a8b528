/*
 * Each of the four scans passes its action list to Walk with a lambda that finds the places in one
 * action. That lambda calls a Places function, which turns the action type into a checklist row,
 * stops if the row is not ticked, and otherwise switches on the type again to pick the scanner
 * that reads the matching member of the action. The foreign pair goes through the same rows but
 * reaches fewer scanners. Nothing is kept between calls. A new action type needs a case in the row
 * function and in the Places function, because a case missing from either one silently yields no
 * results.
 */
#include "references/action_dispatchers.h"

#include <fmt/format.h>

#include "references/field_move_scanners.h"
#include "references/open_window_scanners.h"
#include "references/simple_action_scanners.h"

namespace veltrane {
namespace {

using namespace checklist;

// Walks a list, numbering every action, and prefixes the places placesOf finds.
template <class Action, class PlacesOf>
std::vector<std::string> Walk(const std::vector<Action>& actions, std::string_view listLabel,
                              PlacesOf placesOf) {
  std::vector<std::string> results;
  unsigned number = 0;
  for (const Action& action : actions) {
    // Counted before the action is looked at, so actions that are not ticked or hold no reference
    // still use up a number. If only the third action of an Else list gives a place, its line
    // begins "Else Action 3: ", which is its position in the list and not its position among the
    // hits.
    ++number;
    // One action may give several places, and each becomes a line of its own with the same number.
    // An empty result adds nothing.
    for (const std::string& place : placesOf(action)) {
      results.push_back(fmt::format("{} {}: {}", listLabel, number, place));
    }
  }
  return results;
}

// The checklist row of an active link action type; -1 for a type no row searches.
int ActiveLinkRow(std::uint32_t actionType) {
  switch (actionType) {
    case arapi::AR_ACTIVE_LINK_ACTION_SET_CHAR:
      return kActiveLinkChangeFields;
    case arapi::AR_ACTIVE_LINK_ACTION_MACRO:
      return kActiveLinkRunMacro;
    case arapi::AR_ACTIVE_LINK_ACTION_DDE:
      return kActiveLinkDde;
    case arapi::AR_ACTIVE_LINK_ACTION_SQL:
      return kActiveLinkDirectSql;
    case arapi::AR_ACTIVE_LINK_ACTION_GOTOACTION:
      return kActiveLinkGoto;
    case arapi::AR_ACTIVE_LINK_ACTION_MESSAGE:
      return kActiveLinkMessage;
    case arapi::AR_ACTIVE_LINK_ACTION_OPENDLG:
      return kActiveLinkOpenWindow;
    case arapi::AR_ACTIVE_LINK_ACTION_PROCESS:
      return kActiveLinkRunProcess;
    case arapi::AR_ACTIVE_LINK_ACTION_FIELDP:
      return kActiveLinkPushFields;
    case arapi::AR_ACTIVE_LINK_ACTION_FIELDS:
      return kActiveLinkSetFields;
    // The -1 is not an index. Ticked turns it into "not searched", so the result must go through
    // Ticked before it is used on the checks.
    default:
      return -1;
  }
}

bool Ticked(const FieldRefChecks& checks, int row) {
  // The sign test has to come first: -1 cast to std::size_t becomes the largest possible index,
  // far past the end of the checks.
  return row >= 0 && checks[static_cast<std::size_t>(row)];
}

PlaceTexts ActiveLinkPlaces(const arapi::ARActiveLinkActionStruct& action,
                            const FieldRefChecks& checks, const FieldRefSubject& subject) {
  // Leaves before any scanner runs, both for a row that is not ticked and for a type without a
  // row.
  if (!Ticked(checks, ActiveLinkRow(action.action))) return {};
  // The type also decides which member of the action is read, so each case must pass the member
  // that belongs to its constant.
  switch (action.action) {
    case arapi::AR_ACTIVE_LINK_ACTION_SET_CHAR:
      return CheckChangeField(action.characteristics, subject);
    case arapi::AR_ACTIVE_LINK_ACTION_MACRO:
      return CheckRunMacro(action.macro, subject);
    case arapi::AR_ACTIVE_LINK_ACTION_DDE:
      return CheckDDE(action.dde, subject);
    case arapi::AR_ACTIVE_LINK_ACTION_SQL:
      return CheckDirectSQL(action.sqlCommand, subject);
    case arapi::AR_ACTIVE_LINK_ACTION_GOTOACTION:
      return CheckGoToAction(action.gotoAction, subject);
    case arapi::AR_ACTIVE_LINK_ACTION_MESSAGE:
      return CheckMessage(action.message, subject);
    case arapi::AR_ACTIVE_LINK_ACTION_OPENDLG:
      return CheckOpenWindow(action.openDlg, subject);
    case arapi::AR_ACTIVE_LINK_ACTION_PROCESS:
      return CheckRunProcess(action.process, subject);
    case arapi::AR_ACTIVE_LINK_ACTION_FIELDP:
      return CheckPushFields(action.pushFields, subject);
    case arapi::AR_ACTIVE_LINK_ACTION_FIELDS:
      return CheckSetFields(action.setFields, subject);
    // Every type that ActiveLinkRow gives a row has a case above, so this is reached only if a row
    // is added there without a scanner here.
    default:
      return {};
  }
}

PlaceTexts ForeignActiveLinkPlaces(const arapi::ARActiveLinkActionStruct& action,
                                   const FieldRefChecks& checks, const FieldRefSubject& subject,
                                   const std::string& otherForm) {
  // The rows are those of the form's own active links, so one tick governs both searches.
  if (!Ticked(checks, ActiveLinkRow(action.action))) return {};
  switch (action.action) {
    case arapi::AR_ACTIVE_LINK_ACTION_OPENDLG:
      return CheckForeignOpenWindow(action.openDlg, subject);
    case arapi::AR_ACTIVE_LINK_ACTION_FIELDP:
      return CheckForeignPushFields(action.pushFields, subject);
    case arapi::AR_ACTIVE_LINK_ACTION_FIELDS:
      // Set Fields is the one foreign scanner that is also told which form the active link belongs
      // to; the other two work from the action and the subject alone.
      return CheckForeignSetFields(action.setFields, subject, otherForm);
    // Unlike in ActiveLinkPlaces, ticked types do arrive here: a ticked Message action, for
    // example, passes the test above and still gives no places.
    default:
      return {};
  }
}

// The checklist row of a filter action type for filters and for escalations; -1 where the
// kind has no such row (escalations have no Go To or Message row).
int FilterRow(std::uint32_t actionType, FilterKind kind) {
  // Settled once, so that each case below only picks between the two row sets.
  const bool filter = kind == FilterKind::Filter;
  switch (actionType) {
    case arapi::AR_FILTER_ACTION_NOTIFY:
      return filter ? kFilterNotify : kEscalationNotify;
    case arapi::AR_FILTER_ACTION_SQL:
      return filter ? kFilterDirectSql : kEscalationDirectSql;
    case arapi::AR_FILTER_ACTION_GOTOACTION:
      // For an escalation the -1 makes Ticked false, so FilterPlaces returns before its own Go To
      // case. The Message row below works the same way.
      return filter ? kFilterGoto : -1;
    case arapi::AR_FILTER_ACTION_MESSAGE:
      return filter ? kFilterMessage : -1;
    case arapi::AR_FILTER_ACTION_PROCESS:
      return filter ? kFilterRunProcess : kEscalationRunProcess;
    case arapi::AR_FILTER_ACTION_FIELDP:
      return filter ? kFilterPushFields : kEscalationPushFields;
    case arapi::AR_FILTER_ACTION_FIELDS:
      return filter ? kFilterSetFields : kEscalationSetFields;
    default:
      return -1;
  }
}

PlaceTexts FilterPlaces(const arapi::ARFilterActionStruct& action, FilterKind kind,
                        const FieldRefChecks& checks, const FieldRefSubject& subject) {
  // The kind matters only for this test. Past it, filters and escalations run through the same
  // cases and scanners.
  if (!Ticked(checks, FilterRow(action.action, kind))) return {};
  switch (action.action) {
    case arapi::AR_FILTER_ACTION_NOTIFY:
      return CheckNotify(action.notify, subject);
    case arapi::AR_FILTER_ACTION_SQL:
      return CheckDirectSQL(action.sqlCommand, subject);
    case arapi::AR_FILTER_ACTION_GOTOACTION:
      return CheckGoToAction(action.gotoAction, subject);
    case arapi::AR_FILTER_ACTION_MESSAGE:
      return CheckMessage(action.message, subject);
    case arapi::AR_FILTER_ACTION_PROCESS:
      return CheckRunProcess(action.process, subject);
    case arapi::AR_FILTER_ACTION_FIELDP:
      return CheckPushFields(action.pushFields, subject);
    case arapi::AR_FILTER_ACTION_FIELDS:
      // Filters have their own Set Fields scanner, while Push Fields, Run Process, Direct SQL, Go
      // To and Message share theirs with active links.
      return CheckFilterSetFields(action.setFields, subject);
    default:
      return {};
  }
}

PlaceTexts ForeignFilterPlaces(const arapi::ARFilterActionStruct& action, FilterKind kind,
                               const FieldRefChecks& checks, const FieldRefSubject& subject,
                               const std::string& otherForm) {
  // Uses the kind's own row, so ticking Push Fields for filters does not make the escalations of
  // another form searched.
  if (!Ticked(checks, FilterRow(action.action, kind))) return {};
  switch (action.action) {
    case arapi::AR_FILTER_ACTION_FIELDP:
      return CheckForeignPushFields(action.pushFields, subject);
    case arapi::AR_FILTER_ACTION_FIELDS:
      return CheckForeignSetFields(action.setFields, subject, otherForm);
    default:
      return {};
  }
}

}  // namespace

const char* FilterKindText(FilterKind kind) {
  return kind == FilterKind::Filter ? "Filter" : "Escalation";
}

std::vector<std::string> ScanActiveLinkActions(const arapi::ARActiveLinkActionList& actions,
                                               std::string_view listLabel,
                                               const FieldRefChecks& checks,
                                               const FieldRefSubject& subject) {
  // The lambda captures by reference, which holds because Walk calls it only while this function
  // is still running and does not store it.
  return Walk(actions.actionList, listLabel, [&](const arapi::ARActiveLinkActionStruct& action) {
    return ActiveLinkPlaces(action, checks, subject);
  });
}

std::vector<std::string> ScanForeignActiveLinkActions(const arapi::ARActiveLinkActionList& actions,
                                                      std::string_view listLabel,
                                                      const FieldRefChecks& checks,
                                                      const FieldRefSubject& subject,
                                                      const std::string& otherForm) {
  return Walk(actions.actionList, listLabel, [&](const arapi::ARActiveLinkActionStruct& action) {
    return ForeignActiveLinkPlaces(action, checks, subject, otherForm);
  });
}

std::vector<std::string> ScanFilterActions(const arapi::ARFilterActionList& actions,
                                           std::string_view listLabel, FilterKind kind,
                                           const FieldRefChecks& checks,
                                           const FieldRefSubject& subject) {
  return Walk(actions.actionList, listLabel, [&](const arapi::ARFilterActionStruct& action) {
    return FilterPlaces(action, kind, checks, subject);
  });
}

std::vector<std::string> ScanForeignFilterActions(const arapi::ARFilterActionList& actions,
                                                  std::string_view listLabel, FilterKind kind,
                                                  const FieldRefChecks& checks,
                                                  const FieldRefSubject& subject,
                                                  const std::string& otherForm) {
  // The kind and otherForm travel in the capture, since Walk hands its callback nothing but the
  // action.
  return Walk(actions.actionList, listLabel, [&](const arapi::ARFilterActionStruct& action) {
    return ForeignFilterPlaces(action, kind, checks, subject, otherForm);
  });
}

}  // namespace veltrane
