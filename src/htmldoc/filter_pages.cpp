/*
 * Writes filters and escalations as HTML lists with a page per object. Each entry point passes a
 * callback that creates a FilterObjects or EscalationObjects, and its Fetch fills parallel lists
 * with one get-several call; cells and pages are then built from those lists by index. For a form,
 * a list call first supplies the names. The shared base class writes the parts both kinds have in
 * common, and its PageEnd finishes the page that a PageBody has begun, so Fetch has to come before
 * anything else and PageEnd last.
 */
#include "htmldoc/filter_pages.h"

#include "arapi/ar_operations.h"
#include "arvocab/ar_filter_definitions.h"
#include "common/ar/ar_access.h"
#include "common/texts/time_texts.h"
#include "htmldoc/html_pieces.h"
#include "htmldoc/run_if_texts.h"
#include "htmldoc/workflow_texts.h"
#include "loaders/escalation_schedule_texts.h"
#include "loaders/filter_code_texts.h"

namespace veltrane {
namespace {

// What filters and escalations share: their forms, state, Run If, actions and history.
class FilterWorkflowObjects : public KindObjects {
 public:
  // Escalations use the Filter kind of Run If texts too, since both derived classes inherit this
  // constructor.
  explicit FilterWorkflowObjects(const arapi::ARControlStruct& control)
      : m_control(control), m_runIfTexts(control, RunIfTexts::Kind::Filter) {}

  // Counts the names the server returned, which is 0 before Fetch and can differ from the number
  // asked for.
  int Count() const override { return static_cast<int>(m_names.numItems()); }
  // No per-object check as for fields: names reported as absent go into the missing list during
  // Fetch.
  bool Exists(int) const override { return true; }
  const std::string& Name(int i) const override { return m_names.nameList[At(i)]; }

 protected:
  // Expects an index from 0 to Count() - 1; a negative one would turn into a huge position.
  static std::size_t At(int i) { return static_cast<std::size_t>(i); }

  std::string StateText(int i) const {
    // Only the value 1 reads as enabled; 0 and anything else give "Disabled".
    return m_enables.unsignedIntList[At(i)] == 1 ? "Enabled" : "Disabled";
  }
  std::string ModifiedText(int i) const { return TimeText(m_timestamps.timestampList[At(i)]); }

  std::string FormRows(int i, const PageLinks& links) const {
    std::string rows;
    // One row per form, each with its own link; an object without forms adds nothing.
    for (const std::string& form : m_forms.nameListList[At(i)].nameList) {
      AppendAttributeRow(rows, "Attached to Form", form, links.FormPage(form));
    }
    return rows;
  }

  // Run If, the actions, and the rows and boxes after them.
  std::string PageEnd(int i) const {
    const std::size_t at = At(i);
    const std::vector<std::string>& forms = m_forms.nameListList[at].nameList;
    std::string body;
    // An object can be attached to several forms, but the qualification is put into words against
    // the first one only. Without forms, an empty form name is passed.
    const std::string runIf = m_runIfTexts.Text(forms.empty() ? std::string() : forms.front(),
                                                m_queries.qualifierList[at]);
    // An empty text leaves the row out instead of showing a blank one.
    if (!runIf.empty()) AppendAttributeRow(body, "Run If", runIf);
    body += ActionsRow("If Actions", m_ifActions.actionListList[at]);
    body += ActionsRow("Else Actions", m_elseActions.actionListList[at]);
    AppendAttributeRow(body, "Modified", ModifiedText(i));
    AppendAttributeRow(body, "Modified By", m_lastChanged.nameList[at]);
    // Ends the table that PageBody opened with HTMLAttributesStart. Help text and history stand
    // after it, so new attribute rows belong above this line.
    body += HTMLAttributesEnd();
    body += HTMLHelpText(m_helpTexts.stringList[at]);
    body += HTMLChangeHistory(m_control, {}, m_diaries.stringList[at]);
    return body;
  }

  // Reduces the actions to their type codes, in order and with repeats, and lets FilterActionsText
  // word them. With no text the result is an empty string, so an object without Else actions shows
  // no such row.
  static std::string ActionsRow(const char* header, const arapi::ARFilterActionList& actions) {
    std::vector<std::uint32_t> types;
    for (const arapi::ARFilterActionStruct& action : actions.actionList) {
      types.push_back(action.action);
    }
    const HtmlMarkup text = FilterActionsText(types);
    return text.text.empty() ? std::string() : HTMLAttributeRow(header, text);
  }

  static void NoteMissing(const std::vector<std::string>& names, const arapi::ARBooleanList& exists,
                          std::vector<std::string>* missing) {
    // Names and flags are paired by position: names A, B, C with flags 1, 0, 1 add only B. The
    // second bound matters when a failed call leaves the flags empty; then no name is reported as
    // missing and the failure text has to tell.
    for (std::size_t i = 0; i < names.size() && i < exists.booleanList.size(); ++i) {
      if (exists.booleanList[i] == 0) missing->push_back(names[i]);
    }
  }

  arapi::ARControlStruct m_control;
  // This list and those below are filled together by Fetch, and position i in each belongs to the
  // same object. A list added here has to be passed in both Fetch methods, or reading it by index
  // would run past its end.
  arapi::ARNameList m_names;
  arapi::ARNameListList m_forms;
  arapi::ARUnsignedIntList m_enables;
  arapi::ARQualifierList m_queries;
  arapi::ARFilterActionListList m_ifActions;
  arapi::ARFilterActionListList m_elseActions;
  arapi::ARTextStringList m_helpTexts;
  arapi::ARTimestampList m_timestamps;
  arapi::ARNameList m_lastChanged;
  arapi::ARTextStringList m_diaries;
  // Mutable so that the const PageEnd can call Text even where that changes the object's state.
  mutable RunIfTexts m_runIfTexts;
};

// Adds to the common part what only filters have: the execution order and the operations they run
// on.
class FilterObjects final : public FilterWorkflowObjects {
 public:
  using FilterWorkflowObjects::FilterWorkflowObjects;

  std::string Fetch(const std::vector<std::string>& names, std::vector<std::string>* missing) {
    // A copy of the names, because the call takes the address of a name list structure and the
    // caller's vector is const.
    arapi::ARNameList asked{names};
    arapi::ARBooleanList exists;
    arapi::ARStatusList status;
    // Writes straight into the members, so cells and pages need no further server call for these
    // properties. The nullptr arguments are properties that are not shown.
    arapi::ARGetMultipleFilters(&m_control, 0, &asked, &exists, &m_names, &m_orders, &m_forms,
                                &m_operations, &m_enables, &m_queries, &m_ifActions, &m_elseActions,
                                &m_helpTexts, &m_timestamps, nullptr, &m_lastChanged, &m_diaries,
                                nullptr, nullptr, nullptr, &status);
    // Done whatever the call returned; the missing names and the failure text are reported
    // separately.
    NoteMissing(names, exists, missing);
    return FailureOf(status);
  }

  std::string ListCells(int i) const override {
    // State, order, time and user, matching the headings after "Name" in FilterPageTexts.
    return HTMLCell(StateText(i)) + HTMLCell(std::to_string(m_orders.unsignedIntList[At(i)])) +
           HTMLCell(ModifiedText(i)) + HTMLCell(m_lastChanged.nameList[At(i)]);
  }

  std::string PageBody(int i, const PageLinks& links) const override {
    std::string body = HTMLAttributesStart("Filter Attributes");
    AppendAttributeRow(body, "State", StateText(i));
    AppendAttributeRow(body, "Order", std::to_string(m_orders.unsignedIntList[At(i)]));
    body += FormRows(i, links);
    body +=
        HTMLAttributeRow("Execute On", FilterExecuteOnText(m_operations.unsignedIntList[At(i)]));
    // PageEnd supplies the end of the attribute table, so the body is incomplete without it.
    return body + PageEnd(i);
  }

 private:
  arapi::ARUnsignedIntList m_orders;
  arapi::ARUnsignedIntList m_operations;
};

// Differs from filters in having a schedule in place of an order and operations; both the list and
// the page derive their texts from m_schedules.
class EscalationObjects final : public FilterWorkflowObjects {
 public:
  using FilterWorkflowObjects::FilterWorkflowObjects;

  // Works like the filter version, with the schedules as the extra list.
  std::string Fetch(const std::vector<std::string>& names, std::vector<std::string>* missing) {
    arapi::ARNameList asked{names};
    arapi::ARBooleanList exists;
    arapi::ARStatusList status;
    arapi::ARGetMultipleEscalations(&m_control, 0, &asked, &exists, &m_names, &m_schedules,
                                    &m_forms, &m_enables, &m_queries, &m_ifActions, &m_elseActions,
                                    &m_helpTexts, &m_timestamps, nullptr, &m_lastChanged,
                                    &m_diaries, nullptr, &status);
    NoteMissing(names, exists, missing);
    return FailureOf(status);
  }

  std::string ListCells(int i) const override {
    // The list tells just two cases apart, so each kind other than interval appears as "Time".
    const bool interval =
        m_schedules.escalationTmList[At(i)].escalationTmType == arapi::AR_ESCALATION_TYPE_INTERVAL;
    return HTMLCell(StateText(i)) + HTMLCell(interval ? "Interval" : "Time") +
           HTMLCell(ModifiedText(i)) + HTMLCell(m_lastChanged.nameList[At(i)]);
  }

  std::string PageBody(int i, const PageLinks& links) const override {
    const arapi::AREscalationTmStruct& tm = m_schedules.escalationTmList[At(i)];
    // Interval and date parts are passed together, whichever of them the kind uses;
    // EscalationScheduleTexts gets the kind to choose by.
    const EscalationSchedule schedule =
        EscalationScheduleTexts(tm.escalationTmType, tm.interval, tm.date.weekday, tm.date.monthday,
                                tm.date.hourmask, tm.date.minute);
    std::string body = HTMLAttributesStart("Escalation Attributes");
    AppendAttributeRow(body, "State", StateText(i));
    body += FormRows(i, links);
    // For an unknown kind both texts are empty, unlike the list cell, which then says "Time".
    AppendAttributeRow(body, "Execution", schedule.execution);
    AppendAttributeRow(body, "Time/Interval", schedule.schedule);
    return body + PageEnd(i);
  }

 private:
  arapi::AREscalationTmList m_schedules;
};

// Objects has to offer a constructor from the control structure, Fetch and Count. Fetch writes the
// missing names directly into the result, so they are reported even if no object was found.
template <class Objects>
FetchedObjects FetchWorkflow(const arapi::ARControlStruct& control,
                             const std::vector<std::string>& names) {
  auto objects = std::make_unique<Objects>(control);
  FetchedObjects fetched;
  fetched.failure = objects->Fetch(names, &fetched.missing);
  // With nothing fetched the pointer stays null, which leaves the failure text and the missing
  // names as the whole result.
  if (objects->Count() > 0) fetched.objects = std::move(objects);
  return fetched;
}

// The names a list call gives for one form, then their definitions.
template <class Objects, class ListCall>
FetchedObjects FetchFormWorkflow(arapi::ARControlStruct control, const std::string& form,
                                 ListCall list) {
  // The control structure came by value, so the list call can be given its address without
  // touching the caller's copy.
  arapi::ARNameList names;
  arapi::ARStatusList status;
  list(&control, &form, 0, &names, &status);
  // Stops before the second call when the form has none, as an empty name list would no longer say
  // which objects are wanted. The status tells a failed list call from a form without any.
  if (names.nameList.empty()) return {nullptr, FailureOf(status), {}};
  return FetchWorkflow<Objects>(control, names.nameList);
}

}  // namespace

const KindPageTexts& FilterPageTexts() {
  // Created once and shared. The headings after "Name" have to keep the order of the cells in
  // FilterObjects::ListCells.
  static const KindPageTexts texts{ObjectType::Filters,
                                   "Filter List",
                                   "Object Type: Filters",
                                   "Object Type: Filter",
                                   {"Name", "State", "Order", "Modified", "Modified By"},
                                   "Filters",
                                   "filter"};
  return texts;
}

const KindPageTexts& EscalationPageTexts() {
  // The "Status" column holds the same Enabled or Disabled text that the page labels "State".
  static const KindPageTexts texts{ObjectType::Escalations,
                                   "Escalation List",
                                   "Object Type: Escalations",
                                   "Object Type: Escalation",
                                   {"Name", "Status", "Type", "Modified", "Modified By"},
                                   "Escalations",
                                   "escalation"};
  return texts;
}

EscalationSchedule EscalationScheduleTexts(std::uint32_t kind, std::uint32_t interval,
                                           std::uint32_t weekdays, std::uint32_t monthDays,
                                           std::uint32_t hours, std::uint32_t minute) {
  // Other kinds are turned away first, so the choice below between "Interval" and "Time" has only
  // two cases left.
  if (kind != arapi::AR_ESCALATION_TYPE_INTERVAL && kind != arapi::AR_ESCALATION_TYPE_TIMEMARK) {
    return {};
  }
  const char* execution = kind == arapi::AR_ESCALATION_TYPE_INTERVAL ? "Interval" : "Time";
  // The casts fit the signed parameters and leave values below 2^31 unchanged: an hour mask of
  // 0xFFFFFF stays 16777215.
  return {execution, EscalationTimeCriteriaText(
                         static_cast<std::int32_t>(kind), interval,
                         static_cast<std::int32_t>(weekdays), static_cast<std::int32_t>(monthDays),
                         static_cast<std::int32_t>(hours), static_cast<std::int32_t>(minute))};
}

int WriteFiltersHTML(ExportFolder& folder, arapi::ARControlStruct control,
                     const std::vector<std::string>& names, const HtmlSettings& settings) {
  // Leaves before any server call when nothing is selected.
  if (names.empty()) return 0;
  return WriteListExport(
      folder, FilterPageTexts(), [&] { return FetchWorkflow<FilterObjects>(control, names); },
      static_cast<int>(names.size()), settings, control.server);
}

int WriteEscalationsHTML(ExportFolder& folder, arapi::ARControlStruct control,
                         const std::vector<std::string>& names, const HtmlSettings& settings) {
  if (names.empty()) return 0;
  // The number of selected names is passed along because it is known before the fetch, while
  // Count() is known only after it.
  return WriteListExport(
      folder, EscalationPageTexts(),
      [&] { return FetchWorkflow<EscalationObjects>(control, names); },
      static_cast<int>(names.size()), settings, control.server);
}

int WriteFormFiltersHTML(ExportFolder& folder, const std::string& listBaseName,
                         arapi::ARControlStruct control, const std::vector<std::string>& forms,
                         std::size_t formIndex, const HtmlSettings& settings) {
  // Checked before the callback is made, because that callback reads forms[formIndex].
  if (formIndex >= forms.size()) return 0;
  return WriteFormList(
      folder, listBaseName, FilterPageTexts(),
      [&] {
        // The list function is the only thing besides the class that differs between the two form
        // exports; it has to accept the five arguments that FetchFormWorkflow passes.
        return FetchFormWorkflow<FilterObjects>(control, forms[formIndex], arapi::ARGetListFilter);
      },
      PageLinks{true, &forms, settings.fields, &folder, 0, formIndex}, settings, control.server);
}

int WriteFormEscalationsHTML(ExportFolder& folder, const std::string& listBaseName,
                             arapi::ARControlStruct control, const std::vector<std::string>& forms,
                             std::size_t formIndex, const HtmlSettings& settings) {
  if (formIndex >= forms.size()) return 0;
  // The callback refers to this function's parameters and so is valid only during this call.
  return WriteFormList(
      folder, listBaseName, EscalationPageTexts(),
      [&] {
        return FetchFormWorkflow<EscalationObjects>(control, forms[formIndex],
                                                    arapi::ARGetListEscalation);
      },
      PageLinks{true, &forms, settings.fields, &folder, 0, formIndex}, settings, control.server);
}

}  // namespace veltrane
