#pragma once
// The actions of active links (types 1 to 18), as get active link returns them and the
// definition text holds them. Each action record carries the members of every kind; only those
// of its own kind (action) are meaningful.

#include <cstdint>
#include <string>
#include <vector>

#include "arvocab/ar_qualifier.h"
#include "arvocab/ar_types.h"

namespace arapi {

enum : std::uint32_t {
  AR_ACTIVE_LINK_ACTION_NONE = 0,
  AR_ACTIVE_LINK_ACTION_MACRO = 1,
  AR_ACTIVE_LINK_ACTION_FIELDS = 2,  ///< Set Fields
  AR_ACTIVE_LINK_ACTION_PROCESS = 3,
  AR_ACTIVE_LINK_ACTION_MESSAGE = 4,
  AR_ACTIVE_LINK_ACTION_SET_CHAR = 5,  ///< Change Field
  AR_ACTIVE_LINK_ACTION_DDE = 6,
  AR_ACTIVE_LINK_ACTION_FIELDP = 7,  ///< Push Fields
  AR_ACTIVE_LINK_ACTION_SQL = 8,
  AR_ACTIVE_LINK_ACTION_AUTO = 9,      ///< OLE Automation
  AR_ACTIVE_LINK_ACTION_OPENDLG = 10,  ///< Open Window
  AR_ACTIVE_LINK_ACTION_COMMITC = 11,  ///< Commit Changes
  AR_ACTIVE_LINK_ACTION_CLOSEWND = 12,
  AR_ACTIVE_LINK_ACTION_CALLGUIDE = 13,
  AR_ACTIVE_LINK_ACTION_EXITGUIDE = 14,
  AR_ACTIVE_LINK_ACTION_GOTOGUIDELABEL = 15,
  AR_ACTIVE_LINK_ACTION_WAIT = 16,
  AR_ACTIVE_LINK_ACTION_GOTOACTION = 17,
  AR_ACTIVE_LINK_ACTION_SERVICE = 18,
};

enum : std::uint32_t {
  AR_MSG_NOTE = 0,
  AR_MSG_WARNING = 1,
  AR_MSG_ERROR = 2,
  AR_MSG_PROMPT = 5,
  AR_MSG_ACCESSIBLE = 6,
  AR_MSG_TOOLTIP = 7,
};

/// Goto: where the execution order comes from (1 = the field fieldIdOrValue holds it).
enum : std::uint32_t { AR_GOTO_FIELD_XREF = 1, AR_GOTO_ABSOLUTE_ORDER = 2 };

/// One Set Fields item, and one field/value pair of Open Window and Call Guide.
struct ARFieldAssignStruct {
  std::uint32_t fieldId = 0;
  ARAssignStruct assignment;
  bool operator==(const ARFieldAssignStruct&) const = default;
};

struct ARMacroParmStruct {
  std::string name;
  std::string value;
  bool operator==(const ARMacroParmStruct&) const = default;
};

struct ARActiveLinkMacroStruct {
  std::string macroName;
  std::string macroText;
  std::vector<ARMacroParmStruct> macroParms;
  bool operator==(const ARActiveLinkMacroStruct&) const = default;
};

struct ARSetFieldsActionStruct {
  std::vector<ARFieldAssignStruct> fieldList;
  std::string sampleServer;
  std::string sampleSchema;  ///< the form the values are read from, when not the current one
  bool operator==(const ARSetFieldsActionStruct&) const = default;
};

struct ARMessageStruct {
  std::uint32_t messageType = AR_MSG_NOTE;
  std::int32_t messageNum = 0;
  std::string messageText;
  bool usePromptingPane = false;  ///< "Show Message in Prompt Bar"
  bool operator==(const ARMessageStruct&) const = default;
};

/// Change Field: the field whose properties the action changes.
struct ARFieldCharacteristics {
  std::uint32_t fieldId = 0;
  std::string charMenu;  ///< the menu it attaches, when not empty
  ARPropList props;
  std::uint32_t focus = 0;         ///< 1: the field gets the focus
  std::uint32_t accessOption = 0;  ///< 0 unchanged, 1 read-only, 2 read/write, 3 disabled
  bool operator==(const ARFieldCharacteristics&) const = default;
};

struct ARPushFieldsStruct {
  ARAssignFieldStruct field;  ///< the target: form, qualification, field
  ARAssignStruct assign;      ///< the value, read on the current form
  bool operator==(const ARPushFieldsStruct&) const = default;
};

struct ARPushFieldsActionStruct {
  std::vector<ARPushFieldsStruct> pushFieldsList;
  std::string sampleServer;
  std::string sampleSchema;
  bool operator==(const ARPushFieldsActionStruct&) const = default;
};

struct ARSQLStruct {
  std::string server;
  std::string command;
  bool operator==(const ARSQLStruct&) const = default;
};

struct ARAutomationStruct {
  std::string autoServerName;
  std::string clsId;
  std::string action;
  bool isVisible = false;
  bool operator==(const ARAutomationStruct&) const = default;
};

struct AROpenDlgStruct {
  std::string serverName;
  std::string schemaName;
  std::string vuiLabel;
  bool closeBox = true;
  std::vector<ARFieldAssignStruct> inputValueFieldPairs;   ///< on open: field of the window
  std::vector<ARFieldAssignStruct> outputValueFieldPairs;  ///< on close: field of this form
  std::uint32_t windowMode = 0;
  std::string targetLocation;
  ARQualifierStruct query;  ///< on the window's form
  bool noMatchContinue = false;
  bool suppressEmptyLst = false;
  ARMessageStruct msg;  ///< shown when nothing matches (its text only is used)
  std::uint32_t pollinginterval = 0;
  std::string reportString;
  bool operator==(const AROpenDlgStruct&) const = default;
};

struct ARCommitChangesStruct {
  std::string schemaName;
  bool operator==(const ARCommitChangesStruct&) const = default;
};

struct ARCloseWndStruct {
  bool closeAll = false;
  bool operator==(const ARCloseWndStruct&) const = default;
};

struct ARCallGuideStruct {
  std::string serverName;
  std::string guideName;
  std::uint32_t guideMode = 0;
  std::uint32_t guideTableId = 0;
  bool operator==(const ARCallGuideStruct&) const = default;
};

struct ARExitGuideStruct {
  bool closeAll = false;
  bool operator==(const ARExitGuideStruct&) const = default;
};

struct ARGotoGuideLabelStruct {
  std::string label;
  bool operator==(const ARGotoGuideLabelStruct&) const = default;
};

struct ARWaitStruct {
  std::string continueButtonTitle;
  bool operator==(const ARWaitStruct&) const = default;
};

struct ARGotoActionStruct {
  std::uint32_t tag = AR_GOTO_ABSOLUTE_ORDER;
  std::uint32_t fieldIdOrValue = 0;
  bool operator==(const ARGotoActionStruct&) const = default;
};

struct ARActiveLinkSvcActionStruct {
  std::string serverName;
  std::string serviceSchema;
  std::uint32_t requestIdMap = 0;
  std::vector<ARFieldAssignStruct> inputFieldMapping;
  std::vector<ARFieldAssignStruct> outputFieldMapping;
  std::string sampleServer;
  std::string sampleSchema;
  bool operator==(const ARActiveLinkSvcActionStruct&) const = default;
};

/// One action of an active link's If or Else list.
struct ARActiveLinkActionStruct {
  std::uint32_t action = AR_ACTIVE_LINK_ACTION_NONE;
  ARActiveLinkMacroStruct macro;           ///< 1
  ARSetFieldsActionStruct setFields;       ///< 2
  std::string process;                     ///< 3: the command line
  ARMessageStruct message;                 ///< 4
  ARFieldCharacteristics characteristics;  ///< 5
  ARDDEStruct dde;                         ///< 6
  ARPushFieldsActionStruct pushFields;     ///< 7
  ARSQLStruct sqlCommand;                  ///< 8
  ARAutomationStruct automation;           ///< 9
  AROpenDlgStruct openDlg;                 ///< 10
  ARCommitChangesStruct commitChanges;     ///< 11
  ARCloseWndStruct closeWnd;               ///< 12
  ARCallGuideStruct callGuide;             ///< 13
  ARExitGuideStruct exitGuide;             ///< 14
  ARGotoGuideLabelStruct gotoGuideLabel;   ///< 15
  ARWaitStruct waitAction;                 ///< 16
  ARGotoActionStruct gotoAction;           ///< 17
  ARActiveLinkSvcActionStruct service;     ///< 18
  bool operator==(const ARActiveLinkActionStruct&) const = default;
};

struct ARActiveLinkActionList {
  std::vector<ARActiveLinkActionStruct> actionList;
  std::size_t numItems() const { return actionList.size(); }
  bool operator==(const ARActiveLinkActionList&) const = default;
};

inline void FreeARActiveLinkActionList(ARActiveLinkActionList* list, bool = false) {
  if (list != nullptr) list->actionList.clear();
}

}  // namespace arapi
