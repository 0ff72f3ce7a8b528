/*
 * Walks the members of a filter or an escalation with an archive A, so one function serves both an
 * archive that reads the record and one that fills it. Filter and Escalation pass the form names
 * first, then take the primary form from them and hand it down to the qualifier and to
 * FilterActions, which calls FilterAction for each list item. An archive that fills the record
 * needs that order, because the primary form is known only once the names are in. No state is kept
 * between calls.
 */
#pragma once
// The description of filters and escalations, member by member, under the keys of the
// definition text (see definition_describe.h for the archives that walk it). Escalations hold
// filter actions; both kinds share their action records and keys with active links where the
// action is the same (Set Fields, Push Fields, Service, ...).

#include <string>

#include "arserver/definition_describe.h"
#include "arvocab/ar_filter_definitions.h"

namespace arserver::describe {

// Lowest and highest action type, passed to Code along with each action's type. A type outside
// these bounds needs a wider range here as well as a case in FilterAction.
inline constexpr CodeRange kFilterActionTypes{arapi::AR_FILTER_ACTION_NOTIFY,
                                              arapi::AR_FILTER_ACTION_SERVICE};

template <typename A>
void Notify(A& a, arapi::ARFilterActionNotify& n) {
  a.Value("user", n.user);
  a.Value("text", n.notifyText);
  a.Value("priority", n.notifyPriority);
  a.Value("mechanism", n.notifyMechanism);
  a.Value("reference field", n.notifyMechanismXRef);
  a.Value("subject", n.subjectText);
  a.Value("field list", n.fieldIdListType);
  a.Values("field", n.fieldIdList);
  a.Optional("mail", n.notifyAdvanced, [](A& b, arapi::ARFilterActionNotifyAdvanced& m) {
    b.Value("from", m.from);
    b.Value("reply to", m.replyTo);
    b.Value("cc", m.cc);
    b.Value("bcc", m.bcc);
    b.Value("organization", m.organization);
    b.Value("mailbox", m.mailboxName);
    b.Value("header template", m.headerTemplate);
    b.Value("footer template", m.footerTemplate);
    b.Value("content template", m.contentTemplate);
  });
}

/// One filter action; form is the primary form of the filter or escalation that holds it.
template <typename A>
void FilterAction(A& a, arapi::ARFilterActionStruct& x, const std::string& form) {
  using namespace arapi;
  // The type must come before the switch: an archive that fills x has set nothing to switch on
  // until this call returns. With AR_FILTER_ACTION_LOG, for example, only "log file" is described
  // next.
  Code(a, "type", x.action, kFilterActionTypes);
  switch (x.action) {
    case AR_FILTER_ACTION_NOTIFY:
      Notify(a, x.notify);
      break;
    case AR_FILTER_ACTION_MESSAGE:
      Message(a, x.message, false);
      break;
    case AR_FILTER_ACTION_LOG:
      a.Value("log file", x.logFile);
      break;
    case AR_FILTER_ACTION_FIELDS:
      SetFields(a, x.setFields, form);
      break;
    case AR_FILTER_ACTION_PROCESS:
      FieldText(a, "command", x.process, form);
      break;
    case AR_FILTER_ACTION_FIELDP:
      PushFields(a, x.pushFields, form);
      break;
    case AR_FILTER_ACTION_SQL:
      DirectSql(a, x.sqlCommand, form);
      break;
    case AR_FILTER_ACTION_GOTOACTION:
      Goto(a, x.gotoAction);
      break;
    case AR_FILTER_ACTION_CALLGUIDE:
      CallGuide(a, x.callGuide);
      break;
    case AR_FILTER_ACTION_EXITGUIDE:
      a.Value("close all", x.exitGuide.closeAll);
      break;
    case AR_FILTER_ACTION_GOTOGUIDELABEL:
      a.Value("label", x.gotoGuideLabel.label);
      break;
    case AR_FILTER_ACTION_SERVICE:
      Service(a, x.service, form);
      break;
    // Any other type is described by its type alone.
    default:
      break;
  }
}

// Serves the action list and the else list alike; only the key differs. The lambda uses the
// archive b it is given, since an archive may work with a separate one for each item.
template <typename A>
void FilterActions(A& a, const char* key, arapi::ARFilterActionList& list,
                   const std::string& form) {
  a.Objects(key, list.actionList,
            [&](A& b, arapi::ARFilterActionStruct& x) { FilterAction(b, x, form); });
}

// Returns a copy of the first name, or an empty string for an empty list, so callers need no check
// of their own.
inline std::string PrimaryForm(const arapi::ARNameList& forms) {
  return forms.nameList.empty() ? std::string() : forms.nameList.front();
}

template <typename A>
void Filter(A& a, arapi::ARFilterDefinition& d) {
  a.Value("name", d.name);
  Code(a, "order", d.order, kExecutionOrders);
  a.Values("form", d.schemaList.nameList);
  const std::string primary = PrimaryForm(d.schemaList);
  a.Value("operation mask", d.opSet);
  a.Value("enable", d.enable);
  a.Qualifier("run if", d.query, primary);
  FilterActions(a, "action", d.actionList, primary);
  FilterActions(a, "else action", d.elseList, primary);
  a.Value("error handler", d.errorFilterName);
  a.Value("error handler options", d.errorFilterOptions);
  Info(a, d.info);
}

template <typename A>
void Escalation(A& a, arapi::AREscalationDefinition& d) {
  a.Value("name", d.name);
  a.Values("form", d.schemaList.nameList);
  const std::string primary = PrimaryForm(d.schemaList);
  a.Value("enable", d.enable);
  // Interval and date members are all described whatever escalationTmType holds, so the part not
  // in use is kept too.
  auto& tm = d.escalationTm;
  a.Value("schedule", tm.escalationTmType);
  a.Value("interval", tm.interval);
  a.Value("month days", tm.date.monthday);
  a.Value("weekdays", tm.date.weekday);
  a.Value("hours", tm.date.hourmask);
  a.Value("minute", tm.date.minute);
  a.Qualifier("run if", d.query, primary);
  FilterActions(a, "action", d.actionList, primary);
  FilterActions(a, "else action", d.elseList, primary);
  Info(a, d.info);
}

}  // namespace arserver::describe
