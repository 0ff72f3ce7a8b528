#pragma once
// One description of every definition structure, member by member, under the keys the
// definition text uses. The binary codec (how the server stores a definition) and the
// definition text reader and writer all walk the structures through these functions, so the
// three can never disagree about what a definition holds.
//
// An archive A offers:
//   a.Value(key, member)                     numbers, flags, texts, byte strings
//   a.Object(key, member, describe)          a nested record (a block in the text)
//   a.Objects(key, vector, describe)         a list of records (repeated blocks)
//   a.Optional(key, optional, describe)      a record that may be absent (a block or none)
//   a.Values(key, vector)                    a list of numbers or texts (repeated lines)
//   a.Qualifier(key, member, form)           a qualification on a form
//   a.Qualifier(key, member, form, screen)   one on a form, compared with the current screen's
//                                            form (Push Fields, Open Window, table fields)
//   a.JoinQualifier(key, member, a, b)       a join's qualification over its two members
//   a.Assignment(key, member, target, source) an assignment (fields of two forms)
//   a.TypedValue(key, member)                a value with its data type
//   a.Properties(key, vector)                a property list
//   a.ByteLines(key, bytes)                  a long byte string (a picture: lines of base64)
//   a.FieldValues(key, vector)               an entry's values: field id and text, one a line
// and may offer
//   a.Code(key, member, range)               a number that must lie in a range (the text
//                                            reader refuses others; archives without Code
//                                            take it as a Value). Use Code(a, ...) below.
//   a.FieldText(key, member, form)           a text naming fields of form as $id$, which the
//                                            definition text writes as $name$ (archives
//                                            without FieldText take it as a Value). Use
//                                            FieldText(a, ...) below.
// The form arguments give the text forms the field names to use; the binary codec ignores them.

#include <cstdint>
#include <string>

#include "arserver/entry_record.h"
#include "arvocab/ar_container_definitions.h"
#include "arvocab/ar_definitions.h"
#include "arvocab/ar_images.h"
#include "arvocab/ar_menu_definitions.h"

namespace arserver::describe {

/// The codes a member may hold, both ends included.
struct CodeRange {
  std::int64_t low = 0;
  std::int64_t high = 0;
  /// For ranges below 64 with gaps: the codes taken, bit n for code n; 0: every code between.
  std::uint64_t taken = 0;
  /// What the member holds, for messages: "a code", "a number".
  const char* noun = "a code";
};

inline constexpr CodeRange kFormTypes{arapi::AR_SCHEMA_REGULAR, arapi::AR_SCHEMA_VENDOR};
inline constexpr CodeRange kActiveLinkActionTypes{arapi::AR_ACTIVE_LINK_ACTION_MACRO,
                                                  arapi::AR_ACTIVE_LINK_ACTION_SERVICE};
inline constexpr CodeRange kPermissionAccess{0, 2};
inline constexpr CodeRange kMenuTypes{arapi::AR_CHAR_MENU_LIST,
                                      arapi::AR_CHAR_MENU_DATA_DICTIONARY};
inline constexpr CodeRange kMenuRefreshCodes{arapi::AR_MENU_REFRESH_CONNECT,
                                             arapi::AR_MENU_REFRESH_INTERVAL};
inline constexpr CodeRange kMenuItemTypes{arapi::AR_MENU_TYPE_VALUE, arapi::AR_MENU_TYPE_MENU};
inline constexpr CodeRange kMenuFileLocations{arapi::AR_MENU_FILE_SERVER,
                                              arapi::AR_MENU_FILE_CLIENT};
inline constexpr CodeRange kMenuDictionaryLists{arapi::AR_CHAR_MENU_DD_FORM,
                                                arapi::AR_CHAR_MENU_DD_FIELD};
inline constexpr CodeRange kContainerTypes{arapi::AR_CONTAINER_GUIDE,
                                           arapi::AR_CONTAINER_WEB_SERVICE};
/// Active links show notes, warnings, errors, prompts, accessible messages and tooltips.
inline constexpr CodeRange kActiveLinkMessageTypes{
    arapi::AR_MSG_NOTE, arapi::AR_MSG_TOOLTIP,
    (1u << arapi::AR_MSG_NOTE) | (1u << arapi::AR_MSG_WARNING) | (1u << arapi::AR_MSG_ERROR) |
        (1u << arapi::AR_MSG_PROMPT) | (1u << arapi::AR_MSG_ACCESSIBLE) |
        (1u << arapi::AR_MSG_TOOLTIP)};
/// Filters and escalations only notes, warnings and errors.
inline constexpr CodeRange kFilterMessageTypes{arapi::AR_MSG_NOTE, arapi::AR_MSG_ERROR};
/// The execution order of active links and filters, as the AR System takes it.
inline constexpr CodeRange kExecutionOrders{0, 1000, 0, "a number"};

/// A coded member: read through the archive's Code where it has one, else as a Value.
template <typename A, typename T>
void Code(A& a, const char* key, T& v, CodeRange range) {
  if constexpr (requires { a.Code(key, v, range); }) {
    a.Code(key, v, range);
  } else {
    a.Value(key, v);
  }
}

/// A text with fields of form between dollar signs: read through the archive's FieldText where
/// it has one, else as a Value.
template <typename A>
void FieldText(A& a, const char* key, std::string& v, const std::string& form) {
  if constexpr (requires { a.FieldText(key, v, form); }) {
    a.FieldText(key, v, form);
  } else {
    a.Value(key, v);
  }
}

// The current form stands for "*" and "@" in the action records.
inline const std::string& FormOr(const std::string& named, const std::string& current) {
  return named.empty() || named == "*" || named == "@" ? current : named;
}

template <typename A>
void Value(A& a, arapi::ARValueStruct& v) {
  a.Value("type", v.dataType);
  a.Value("integer", v.intVal);
  a.Value("real", v.realVal);
  a.Value("text", v.charVal);
  a.Value("bytes", v.bytes);
}

template <typename A>
void Prop(A& a, arapi::ARPropStruct& p) {
  a.Value("property", p.prop);
  a.Object("value", p.value, [](A& b, arapi::ARValueStruct& v) { Value(b, v); });
}

// The text writes a property on one line ("property : 20 4:Summary"), the binary record
// member by member.
template <typename A>
void Props(A& a, const char* key, arapi::ARPropList& props) {
  a.Properties(key, props.props);
}

template <typename A>
void Permissions(A& a, arapi::ARPermissionList& list) {
  a.Objects("permission", list.permissionList, [](A& b, arapi::ARPermissionStruct& p) {
    b.Value("group", p.groupId);
    Code(b, "access", p.permissions, kPermissionAccess);
  });
}

template <typename A>
void Info(A& a, arapi::ARObjectInfo& info) {
  a.Value("help text", info.helpText);
  a.Value("timestamp", info.timestamp);
  a.Value("owner", info.owner);
  a.Value("last changed", info.lastChanged);
  a.Diary("change diary", info.changeDiary);
  Props(a, "object property", info.objPropList);
}

// ---------------------------------------------------------------------------------------------
// Qualifications and assignments, structurally (the binary codec; the text writes them as a
// person reads them instead)

template <typename A>
void Operand(A& a, arapi::ARFieldValueOrArithStruct& o);

template <typename A>
void Qualifier(A& a, arapi::ARQualifierStruct& q) {
  a.Value("operation", q.operation);
  a.Objects("operand", q.operands, [](A& b, arapi::ARQualifierStruct& x) { Qualifier(b, x); });
  a.Value("relation", q.relOp.operation);
  a.Object("left", q.relOp.operand1,
           [](A& b, arapi::ARFieldValueOrArithStruct& x) { Operand(b, x); });
  a.Object("right", q.relOp.operand2,
           [](A& b, arapi::ARFieldValueOrArithStruct& x) { Operand(b, x); });
  a.Value("field", q.fieldId);
}

template <typename A>
void Operand(A& a, arapi::ARFieldValueOrArithStruct& o) {
  a.Value("tag", o.tag);
  a.Value("field", o.fieldId);
  a.Object("value", o.value, [](A& b, arapi::ARValueStruct& v) { Value(b, v); });
  a.Value("arithmetic", o.arithOperation);
  a.Objects("operand", o.arithOperands,
            [](A& b, arapi::ARFieldValueOrArithStruct& x) { Operand(b, x); });
  a.Value("status", o.statHistory.enumVal);
  a.Value("user or time", o.statHistory.userOrTime);
  a.Objects("set value", o.valueSet, [](A& b, arapi::ARValueStruct& v) { Value(b, v); });
}

template <typename A>
void AssignField(A& a, arapi::ARAssignFieldStruct& f) {
  a.Value("server", f.server);
  a.Value("form", f.schema);
  a.Object("qualifier", f.qualifier, [](A& b, arapi::ARQualifierStruct& q) { Qualifier(b, q); });
  a.Value("tag", f.tag);
  a.Value("field", f.fieldId);
  a.Value("no match", f.noMatchOption);
  a.Value("multiple match", f.multiMatchOption);
}

template <typename A>
void Assign(A& a, arapi::ARAssignStruct& s) {
  a.Value("type", s.assignType);
  a.Object("value", s.value, [](A& b, arapi::ARValueStruct& v) { Value(b, v); });
  a.Object("field", s.field, [](A& b, arapi::ARAssignFieldStruct& f) { AssignField(b, f); });
  a.Value("process", s.process);
  a.Value("operation", s.operation);
  a.Objects("operand", s.operands, [](A& b, arapi::ARAssignStruct& x) { Assign(b, x); });
  a.Value("dde service", s.dde.serviceName);
  a.Value("dde topic", s.dde.topic);
  a.Value("dde item", s.dde.item);
  a.Value("dde action", s.dde.action);
  a.Value("dde path", s.dde.pathToProgram);
  a.Value("dde command", s.dde.command);
  a.Value("sql server", s.sql.server);
  a.Value("sql command", s.sql.sqlCommand);
  a.Value("sql value index", s.sql.valueIndex);
  a.Value("sql no match", s.sql.noMatchOption);
  a.Value("sql multiple match", s.sql.multiMatchOption);
  a.Value("service", s.filterApi.serviceName);
  a.Value("service value index", s.filterApi.valueIndex);
  a.Objects("service input", s.filterApiInputs,
            [](A& b, arapi::ARAssignStruct& x) { Assign(b, x); });
}

// ---------------------------------------------------------------------------------------------
// Active link actions

// The values of field/value pairs: $name$ is a field of the screen's form, 'name' one of the
// form the values come from.
template <typename A>
void FieldAssigns(A& a, const char* key, std::vector<arapi::ARFieldAssignStruct>& list,
                  const std::string& screen, const std::string& source) {
  a.Objects(key, list, [&](A& b, arapi::ARFieldAssignStruct& item) {
    b.Value("field", item.fieldId);
    b.Assignment("value", item.assignment, screen, source);
  });
}

// Filters show no message in a prompt bar.
template <typename A>
void Message(A& a, arapi::ARMessageStruct& m, bool promptBar = true) {
  Code(a, "message type", m.messageType, promptBar ? kActiveLinkMessageTypes : kFilterMessageTypes);
  a.Value("message number", m.messageNum);
  a.Value("message text", m.messageText);
  if (promptBar) a.Value("prompt bar", m.usePromptingPane);
}

template <typename A>
void SetFields(A& a, arapi::ARSetFieldsActionStruct& s, const std::string& form) {
  a.Value("sample server", s.sampleServer);
  a.Value("sample form", s.sampleSchema);
  FieldAssigns(a, "set", s.fieldList, form, FormOr(s.sampleSchema, form));
}

// A push qualification selects entries of the target form ('name') by values of the current
// screen ($name$).
template <typename A>
void PushFields(A& a, arapi::ARPushFieldsActionStruct& push, const std::string& form) {
  a.Value("sample server", push.sampleServer);
  a.Value("sample form", push.sampleSchema);
  a.Objects("push", push.pushFieldsList, [&](A& b, arapi::ARPushFieldsStruct& p) {
    b.Value("server", p.field.server);
    b.Value("form", p.field.schema);
    const std::string& target = FormOr(p.field.schema, form);
    b.Qualifier("qualification", p.field.qualifier, target, form);
    b.Value("field", p.field.fieldId);
    b.Value("tag", p.field.tag);
    b.Value("no match", p.field.noMatchOption);
    b.Value("multiple match", p.field.multiMatchOption);
    b.Assignment("value", p.assign, form, form);
  });
}

template <typename A>
void Service(A& a, arapi::ARActiveLinkSvcActionStruct& s, const std::string& form) {
  a.Value("server", s.serverName);
  a.Value("service form", s.serviceSchema);
  a.Value("request id field", s.requestIdMap);
  const std::string& service = FormOr(s.serviceSchema, form);
  FieldAssigns(a, "input", s.inputFieldMapping, form, form);
  FieldAssigns(a, "output", s.outputFieldMapping, form, service);
  a.Value("sample server", s.sampleServer);
  a.Value("sample form", s.sampleSchema);
}

template <typename A>
void DirectSql(A& a, arapi::ARSQLStruct& s, const std::string& form) {
  a.Value("server", s.server);
  FieldText(a, "sql", s.command, form);
}

template <typename A>
void CallGuide(A& a, arapi::ARCallGuideStruct& g) {
  a.Value("server", g.serverName);
  a.Value("guide", g.guideName);
  a.Value("guide mode", g.guideMode);
  a.Value("table field", g.guideTableId);
}

template <typename A>
void Goto(A& a, arapi::ARGotoActionStruct& g) {
  a.Value("goto tag", g.tag);
  a.Value("goto value", g.fieldIdOrValue);
}

template <typename A>
void OpenWindow(A& a, arapi::AROpenDlgStruct& o, const std::string& form) {
  a.Value("server", o.serverName);
  a.Value("form", o.schemaName);
  const std::string& window = FormOr(o.schemaName, form);
  a.Value("view", o.vuiLabel);
  a.Value("close box", o.closeBox);
  FieldAssigns(a, "on open", o.inputValueFieldPairs, form, form);
  FieldAssigns(a, "on close", o.outputValueFieldPairs, form, window);
  a.Value("window mode", o.windowMode);
  a.Value("target location", o.targetLocation);
  a.Qualifier("qualification", o.query, window, form);
  a.Value("no match continue", o.noMatchContinue);
  a.Value("suppress empty list", o.suppressEmptyLst);
  a.Object("no match message", o.msg, [](A& b, arapi::ARMessageStruct& m) { Message(b, m); });
  a.Value("polling interval", o.pollinginterval);
  a.Value("report", o.reportString);
}

template <typename A>
void Action(A& a, arapi::ARActiveLinkActionStruct& x, const std::string& form) {
  using namespace arapi;
  Code(a, "type", x.action, kActiveLinkActionTypes);
  switch (x.action) {
    case AR_ACTIVE_LINK_ACTION_MACRO:
      a.Value("macro name", x.macro.macroName);
      a.Value("macro text", x.macro.macroText);
      a.Objects("macro parameter", x.macro.macroParms, [](A& b, ARMacroParmStruct& p) {
        b.Value("name", p.name);
        b.Value("value", p.value);
      });
      break;
    case AR_ACTIVE_LINK_ACTION_FIELDS:
      SetFields(a, x.setFields, form);
      break;
    case AR_ACTIVE_LINK_ACTION_PROCESS:
      FieldText(a, "command", x.process, form);
      break;
    case AR_ACTIVE_LINK_ACTION_MESSAGE:
      Message(a, x.message);
      break;
    case AR_ACTIVE_LINK_ACTION_SET_CHAR:
      a.Value("field", x.characteristics.fieldId);
      a.Value("menu", x.characteristics.charMenu);
      Props(a, "property", x.characteristics.props);
      a.Value("focus", x.characteristics.focus);
      a.Value("access", x.characteristics.accessOption);
      break;
    case AR_ACTIVE_LINK_ACTION_DDE:
      a.Value("service", x.dde.serviceName);
      a.Value("topic", x.dde.topic);
      a.Value("item", x.dde.item);
      a.Value("dde action", x.dde.action);
      a.Value("path", x.dde.pathToProgram);
      a.Value("command", x.dde.command);
      break;
    case AR_ACTIVE_LINK_ACTION_FIELDP:
      PushFields(a, x.pushFields, form);
      break;
    case AR_ACTIVE_LINK_ACTION_SQL:
      DirectSql(a, x.sqlCommand, form);
      break;
    case AR_ACTIVE_LINK_ACTION_AUTO:
      a.Value("automation server", x.automation.autoServerName);
      a.Value("class id", x.automation.clsId);
      a.Value("automation action", x.automation.action);
      a.Value("visible", x.automation.isVisible);
      break;
    case AR_ACTIVE_LINK_ACTION_OPENDLG:
      OpenWindow(a, x.openDlg, form);
      break;
    case AR_ACTIVE_LINK_ACTION_COMMITC:
      a.Value("form", x.commitChanges.schemaName);
      break;
    case AR_ACTIVE_LINK_ACTION_CLOSEWND:
      a.Value("close all", x.closeWnd.closeAll);
      break;
    case AR_ACTIVE_LINK_ACTION_CALLGUIDE:
      CallGuide(a, x.callGuide);
      break;
    case AR_ACTIVE_LINK_ACTION_EXITGUIDE:
      a.Value("close all", x.exitGuide.closeAll);
      break;
    case AR_ACTIVE_LINK_ACTION_GOTOGUIDELABEL:
      a.Value("label", x.gotoGuideLabel.label);
      break;
    case AR_ACTIVE_LINK_ACTION_WAIT:
      a.Value("continue button", x.waitAction.continueButtonTitle);
      break;
    case AR_ACTIVE_LINK_ACTION_GOTOACTION:
      Goto(a, x.gotoAction);
      break;
    case AR_ACTIVE_LINK_ACTION_SERVICE:
      Service(a, x.service, form);
      break;
    default:
      break;
  }
}

template <typename A>
void Actions(A& a, const char* key, arapi::ARActiveLinkActionList& list, const std::string& form) {
  a.Objects(key, list.actionList,
            [&](A& b, arapi::ARActiveLinkActionStruct& x) { Action(b, x, form); });
}

// ---------------------------------------------------------------------------------------------
// Whole definitions

// The members up to the group list, all that a get call asking for no more decodes.
template <typename A>
void ActiveLinkHead(A& a, arapi::ARActiveLinkDefinition& d) {
  a.Value("name", d.name);
  Code(a, "order", d.order, kExecutionOrders);
  a.Values("form", d.schemaList.nameList);
  a.Values("group", d.groupList.internalIdList);
}

template <typename A>
void ActiveLink(A& a, arapi::ARActiveLinkDefinition& d) {
  ActiveLinkHead(a, d);
  const std::string primary =
      d.schemaList.nameList.empty() ? std::string() : d.schemaList.nameList[0];
  a.Value("execute mask", d.executeMask);
  a.Value("control field", d.controlField);
  a.Value("focus field", d.focusField);
  a.Value("enable", d.enable);
  a.Qualifier("run if", d.query, primary);
  Actions(a, "action", d.actionList, primary);
  Actions(a, "else action", d.elseList, primary);
  a.Value("error handler", d.errorActlinkName);
  a.Value("error handler options", d.errorActlinkOptions);
  Info(a, d.info);
}

template <typename A>
void Vui(A& a, arapi::ARVuiStruct& v) {
  a.Value("id", v.vuiId);
  a.Value("name", v.vuiName);
  a.Value("type", v.vuiType);
  a.Value("locale", v.locale);
  Props(a, "property", v.props);
}

template <typename A>
void FormHead(A& a, arapi::ARFormDefinition& d) {
  a.Value("name", d.name);
  Code(a, "type", d.schema.schemaType, kFormTypes);
  a.Value("join primary", d.schema.join.memberA);
  a.Value("join secondary", d.schema.join.memberB);
  a.JoinQualifier("join criteria", d.schema.join.joinQual, d.schema.join.memberA,
                  d.schema.join.memberB);
  a.Value("join option", d.schema.join.option);
  a.Value("view table", d.schema.view.tableName);
  a.Value("view key field", d.schema.view.keyField);
  a.Value("vendor", d.schema.vendor.vendorName);
  a.Value("vendor table", d.schema.vendor.tableName);
  Permissions(a, d.groupList);
}

template <typename A>
void Form(A& a, arapi::ARFormDefinition& d) {
  using namespace arapi;
  FormHead(a, d);
  a.Values("admin group", d.admingrpList.internalIdList);
  a.Objects("results list field", d.getListFields.fieldsList, [](A& b, AREntryListFieldStruct& f) {
    b.Value("field", f.fieldId);
    b.Value("width", f.columnWidth);
    b.Value("separator", f.separator);
  });
  a.Objects("sort field", d.sortList.sortList, [](A& b, ARSortStruct& s) {
    b.Value("field", s.fieldId);
    b.Value("order", s.sortOrder);
  });
  a.Objects("index", d.indexList.indexList, [](A& b, ARIndexStruct& i) {
    b.Value("name", i.indexName);
    b.Values("field", i.fieldIds);
    b.Value("unique", i.unique);
  });
  a.Value("default view", d.defaultVui);
  a.Objects("view", d.vuiList.vuiList, [](A& b, ARVuiStruct& v) { Vui(b, v); });
  Info(a, d.info);
}

template <typename A>
void Limit(A& a, arapi::ARFieldLimitStruct& l, const std::string& form) {
  using namespace arapi;
  a.Value("data type", l.dataType);
  a.Value("max length", l.maxLength);
  a.Value("qbe match", l.qbeMatchOperation);
  a.Value("menu", l.charMenu);
  a.Value("menu style", l.menuStyle);
  a.Value("pattern", l.pattern);
  a.Value("low", l.rangeLow);
  a.Value("high", l.rangeHigh);
  a.Value("precision", l.precision);
  a.Objects("selection", l.enumItems, [](A& b, AREnumItemStruct& e) {
    b.Value("label", e.itemName);
    b.Value("number", e.itemNumber);
  });
  a.Value("table form", l.tableSchema);
  a.Value("table server", l.tableServer);
  a.Qualifier("table qualification", l.tableQualifier, FormOr(l.tableSchema, form), form);
  a.Value("max rows", l.maxRetrieve);
  a.Value("columns", l.numColumns);
  a.Value("parent field", l.parentFieldId);
  a.Value("data field", l.dataFieldId);
  a.Value("column length", l.colLength);
  a.Value("max attachment size", l.maxAttachSize);
}

// The members up to the permission list, all that a get call asking for no more decodes.
template <typename A>
void FieldHead(A& a, arapi::ARFieldDefinition& d) {
  a.Value("id", d.fieldId);
  a.Value("name", d.fieldName);
  a.Value("data type", d.dataType);
  a.Value("entry mode", d.option);
  a.Value("create mode", d.createMode);
  a.Value("mapping", d.fieldMap.fieldType);
  a.Value("join member", d.fieldMap.schemaIndex);
  a.Value("member field", d.fieldMap.realId);
  a.Value("column name", d.fieldMap.externalName);
  a.TypedValue("default", d.defaultVal);
  Permissions(a, d.permList);
}

template <typename A>
void Field(A& a, arapi::ARFieldDefinition& d, const std::string& form) {
  using namespace arapi;
  FieldHead(a, d);
  a.Object("limit", d.limit, [&](A& b, ARFieldLimitStruct& l) { Limit(b, l, form); });
  Props(a, "common property", d.dInstanceList.commonProps);
  a.Objects("display", d.dInstanceList.dInstanceList, [](A& b, ARDisplayInstanceStruct& i) {
    b.Value("view", i.vui);
    Props(b, "property", i.props);
  });
  Info(a, d.info);
}

// ---------------------------------------------------------------------------------------------
// Character menus

template <typename A>
void MenuItem(A& a, arapi::ARCharMenuItemStruct& i) {
  a.Value("label", i.menuLabel);
  Code(a, "type", i.menuType, kMenuItemTypes);
  a.Value("value", i.menuValue);
  a.Objects("item", i.childMenu, [](A& b, arapi::ARCharMenuItemStruct& x) { MenuItem(b, x); });
}

// The keys of a menu's content depend on its type, like an action's.
template <typename A>
void MenuContent(A& a, arapi::ARCharMenuStruct& m) {
  using namespace arapi;
  switch (m.menuType) {
    case AR_CHAR_MENU_LIST:
      a.Objects("item", m.menuList.charMenuList,
                [](A& b, ARCharMenuItemStruct& x) { MenuItem(b, x); });
      break;
    case AR_CHAR_MENU_QUERY: {
      auto& q = m.menuQuery;
      a.Value("form", q.schema);
      a.Value("server", q.server);
      a.Qualifier("qualification", q.qualifier, q.schema);
      a.Values("label field", q.labelField);
      a.Value("value field", q.valueField);
      a.Value("sort on label", q.sortOnLabel);
      a.Value("sample form", q.sampleSchema);
      a.Value("sample server", q.sampleServer);
      break;
    }
    case AR_CHAR_MENU_FILE:
      Code(a, "file location", m.menuFile.fileLocation, kMenuFileLocations);
      a.Value("file name", m.menuFile.filename);
      break;
    case AR_CHAR_MENU_SQL:
      a.Value("server", m.menuSQL.server);
      a.Value("sql", m.menuSQL.sqlCommand);
      a.Values("label column", m.menuSQL.labelIndex);
      a.Value("value column", m.menuSQL.valueIndex);
      break;
    case AR_CHAR_MENU_DATA_DICTIONARY: {
      auto& dd = m.menuDD;
      a.Value("server", dd.server);
      Code(a, "lists", dd.structType, kMenuDictionaryLists);
      a.Value("name type", dd.nameType);
      a.Value("value format", dd.valueFormat);
      a.Value("form type", dd.schemaType);
      a.Value("include hidden", dd.includeHidden);
      a.Value("field type", dd.fieldType);
      a.Value("form", dd.schema);
      break;
    }
    default:
      break;
  }
}

template <typename A>
void CharMenu(A& a, arapi::ARCharMenuDefinition& d) {
  a.Value("name", d.name);
  Code(a, "type", d.menu.menuType, kMenuTypes);
  Code(a, "refresh", d.refreshCode, kMenuRefreshCodes);
  MenuContent(a, d.menu);
  Info(a, d.info);
}

// ---------------------------------------------------------------------------------------------
// Containers

template <typename A>
void ContainerHead(A& a, arapi::ARContainerDefinition& d) {
  a.Value("name", d.name);
  Code(a, "type", d.type, kContainerTypes);
  a.Value("label", d.label);
  a.Value("description", d.description);
  a.Values("owning form", d.ownerForms.nameList);
  a.Objects("reference", d.references.referenceList, [](A& b, arapi::ARReferenceStruct& r) {
    b.Value("type", r.type);
    b.Value("name", r.name);
    b.Value("label", r.label);
    b.Value("description", r.description);
  });
  Permissions(a, d.groupList);
}

template <typename A>
void Container(A& a, arapi::ARContainerDefinition& d) {
  ContainerHead(a, d);
  a.Values("admin group", d.admingrpList.internalIdList);
  Info(a, d.info);
}

template <typename A>
void Image(A& a, arapi::ARImageDefinition& d) {
  a.Value("name", d.name);
  a.Value("type", d.imageType);
  a.Value("description", d.description);
  a.ByteLines("content", d.content.bytes);
  Info(a, d.info);
}

// Entries are kept in their forms' data tables, not as records: only the text describes them.
template <typename A>
void Entry(A& a, EntryRecord& e) {
  a.Value("form", e.form);
  a.FieldValues("value", e.values);
}

}  // namespace arserver::describe
