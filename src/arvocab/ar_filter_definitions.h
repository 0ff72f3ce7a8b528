#pragma once
// Filters and escalations: their actions (types 1 to 12, the same for both kinds), the
// operations a filter runs on, an escalation's schedule, and both definitions whole as the
// stand-in server stores them and the get operations return them piece by piece.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arvocab/ar_actions.h"
#include "arvocab/ar_definitions.h"
#include "arvocab/ar_qualifier.h"
#include "arvocab/ar_types.h"

namespace arapi {

// ---------------------------------------------------------------------------------------------
// Filter actions (escalations use the same records)

enum : std::uint32_t {
  AR_FILTER_ACTION_NONE = 0,
  AR_FILTER_ACTION_NOTIFY = 1,
  AR_FILTER_ACTION_MESSAGE = 2,
  AR_FILTER_ACTION_LOG = 3,      ///< Log to File
  AR_FILTER_ACTION_FIELDS = 4,   ///< Set Fields
  AR_FILTER_ACTION_PROCESS = 5,  ///< Run Process (also the distributed-server DSO commands)
  AR_FILTER_ACTION_FIELDP = 6,   ///< Push Fields
  AR_FILTER_ACTION_SQL = 7,
  AR_FILTER_ACTION_GOTOACTION = 8,  ///< Goto
  AR_FILTER_ACTION_CALLGUIDE = 9,
  AR_FILTER_ACTION_EXITGUIDE = 10,
  AR_FILTER_ACTION_GOTOGUIDELABEL = 11,
  AR_FILTER_ACTION_SERVICE = 12,
};

/// How a Notify action reaches its user (filter_notify.mechanism); other values occur.
enum : std::uint32_t {
  AR_NOTIFY_VIA_NOTIFIER = 1,  ///< Alert
  AR_NOTIFY_VIA_EMAIL = 2,
  AR_NOTIFY_VIA_DEFAULT = 3,  ///< the user's default
  AR_NOTIFY_VIA_XREF = 99,    ///< cross reference: the users a field names
};

/// Which fields a Notify action lists in its text.
enum : std::uint32_t {
  AR_FILTER_FIELD_IDS_NONE = 0,
  AR_FILTER_FIELD_IDS_ALL = 1,
  AR_FILTER_FIELD_IDS_LIST = 2,
  AR_FILTER_FIELD_IDS_CHANGED = 3,
};

/// The mail settings of a Notify action by email.
struct ARFilterActionNotifyAdvanced {
  std::string from;
  std::string replyTo;
  std::string cc;
  std::string bcc;
  std::string organization;
  std::string mailboxName;
  std::string headerTemplate;
  std::string footerTemplate;
  std::string contentTemplate;
  bool operator==(const ARFilterActionNotifyAdvanced&) const = default;
};

struct ARFilterActionNotify {
  std::string user;  ///< a user, a group or a field reference such as $Assigned To$
  std::string notifyText;
  std::uint32_t notifyPriority = 0;
  std::uint32_t notifyMechanism = AR_NOTIFY_VIA_NOTIFIER;
  std::uint32_t notifyMechanismXRef = 0;  ///< the field naming the users (cross reference)
  std::string subjectText;
  std::uint32_t fieldIdListType = AR_FILTER_FIELD_IDS_NONE;
  std::vector<std::uint32_t> fieldIdList;  ///< AR_FILTER_FIELD_IDS_LIST: the fields listed
  std::optional<ARFilterActionNotifyAdvanced> notifyAdvanced;  ///< absent but for email
  bool operator==(const ARFilterActionNotify&) const = default;
};

/// The service action of filters has the record of the active links' one.
using ARSvcActionStruct = ARActiveLinkSvcActionStruct;

/// One action of a filter's or an escalation's If or Else list. Each record carries the
/// members of every kind; only those of its own kind (action) are meaningful.
struct ARFilterActionStruct {
  std::uint32_t action = AR_FILTER_ACTION_NONE;
  ARFilterActionNotify notify;            ///< 1
  ARMessageStruct message;                ///< 2 (no prompt bar)
  std::string logFile;                    ///< 3: the file the action appends to
  ARSetFieldsActionStruct setFields;      ///< 4
  std::string process;                    ///< 5: the command line
  ARPushFieldsActionStruct pushFields;    ///< 6
  ARSQLStruct sqlCommand;                 ///< 7
  ARGotoActionStruct gotoAction;          ///< 8
  ARCallGuideStruct callGuide;            ///< 9
  ARExitGuideStruct exitGuide;            ///< 10
  ARGotoGuideLabelStruct gotoGuideLabel;  ///< 11
  ARSvcActionStruct service;              ///< 12
  bool operator==(const ARFilterActionStruct&) const = default;
};

struct ARFilterActionList {
  std::vector<ARFilterActionStruct> actionList;
  std::size_t numItems() const { return actionList.size(); }
  bool operator==(const ARFilterActionList&) const = default;
};

inline void FreeARFilterActionList(ARFilterActionList* list, bool = false) {
  if (list != nullptr) list->actionList.clear();
}

// ---------------------------------------------------------------------------------------------
// Filters

/// The operations a filter runs on (its operation mask, filter.opSet); 32 is not used.
enum : std::uint32_t {
  AR_OPERATION_GET = 1,
  AR_OPERATION_SET = 2,     ///< Modify
  AR_OPERATION_CREATE = 4,  ///< Submit
  AR_OPERATION_DELETE = 8,
  AR_OPERATION_MERGE = 16,
  AR_OPERATION_SERVICE = 64,
};

/// errorFilterOptions: the error handler runs when this bit is set.
inline constexpr std::uint32_t AR_FILTER_ERRHANDLER_ENABLE = 1;

/// A whole filter as the server keeps it.
struct ARFilterDefinition {
  std::string name;
  std::uint32_t order = 500;
  ARNameList schemaList;  ///< the forms it runs on; the first is the primary form
  std::uint32_t opSet = 0;
  std::uint32_t enable = 1;
  ARQualifierStruct query;
  ARFilterActionList actionList;
  ARFilterActionList elseList;
  std::uint32_t errorFilterOptions = 0;
  std::string errorFilterName;  ///< the filter that handles this one's errors
  ARObjectInfo info;
  bool operator==(const ARFilterDefinition&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Escalations

enum : std::uint32_t {
  AR_ESCALATION_TYPE_INTERVAL = 1,
  AR_ESCALATION_TYPE_TIMEMARK = 2,
};

/// Bit values of ARDayStruct. Month days: bit n-1 for day n (1 to 31), and the last bit for the
/// last day of the month, whatever its number. Weekdays: bit 0 Sunday to bit 6 Saturday.
/// Hours: bit h for hour h (0 to 23).
inline constexpr std::uint32_t AR_MONTHDAY_LAST = 0x80000000u;
inline constexpr std::uint32_t AR_WEEKDAY_ALL = 0x7fu;
inline constexpr std::uint32_t AR_HOURMASK_ALL = 0xffffffu;

/// When a time-based escalation runs: on the chosen month days and weekdays, at the chosen
/// hours, at one minute of each.
struct ARDayStruct {
  std::uint32_t monthday = 0;
  std::uint32_t weekday = 0;
  std::uint32_t hourmask = 0;
  std::uint32_t minute = 0;
  bool operator==(const ARDayStruct&) const = default;
};

/// An escalation's schedule: every interval seconds, or at the times of date.
struct AREscalationTmStruct {
  std::uint32_t escalationTmType = AR_ESCALATION_TYPE_INTERVAL;
  std::uint32_t interval = 0;  ///< AR_ESCALATION_TYPE_INTERVAL: seconds between runs
  ARDayStruct date;            ///< AR_ESCALATION_TYPE_TIMEMARK
  bool operator==(const AREscalationTmStruct&) const = default;
};

/// A whole escalation as the server keeps it. Its actions are filter actions.
struct AREscalationDefinition {
  std::string name;
  AREscalationTmStruct escalationTm;
  ARNameList schemaList;  ///< the forms it searches; the first is the primary form
  std::uint32_t enable = 1;
  ARQualifierStruct query;
  ARFilterActionList actionList;
  ARFilterActionList elseList;
  ARObjectInfo info;
  bool operator==(const AREscalationDefinition&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Lists the get-several operations return, one entry per object

struct ARFilterActionListList {
  std::vector<ARFilterActionList> actionListList;
  std::size_t numItems() const { return actionListList.size(); }
};
struct AREscalationTmList {
  std::vector<AREscalationTmStruct> escalationTmList;
  std::size_t numItems() const { return escalationTmList.size(); }
};

inline void FreeARFilterActionListList(ARFilterActionListList* l, bool = false) { FreeARList(l); }
inline void FreeAREscalationTmList(AREscalationTmList* l, bool = false) { FreeARList(l); }

}  // namespace arapi
