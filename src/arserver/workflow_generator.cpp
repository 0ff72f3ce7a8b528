/*
 * Draws active links, filters and escalations from one seeded random stream and stores them
 * through the writer of their kind. GenerateWorkflow sets up a WorkflowDraws over the caller's
 * forms; the Make functions draw a form, fill in a definition and have the action makers fill its
 * If and Else lists. The three kinds share the stream, so the order of draws is part of the
 * result: a draw added, removed or moved changes what follows it for the same seed. Names, menus,
 * guides and log files follow from the object's number instead.
 */
#include "arserver/workflow_generator.h"

#include "arserver/active_link_store.h"
#include "arserver/container_generator.h"
#include "arserver/escalation_store.h"
#include "arserver/filter_store.h"
#include "arserver/menu_generator.h"
#include "arserver/seeded_random.h"

namespace arserver {
namespace {

using namespace arapi;

// The groups every server has (sv_group), from which permitted groups are drawn.
const std::vector<std::int32_t> kGroups = {0, 1, 2, 3, 4, 7, 14};
// The repeated entries are weights: three of five picks give Generator. The apostrophe in the last
// name brings a quote character into the stored data.
const std::vector<std::string> kUsers = {"Generator", "Generator", "Generator", "Admin", "O'Brien"};

// The draws of one generation: the forms, and where objects of each kind refer to.
class WorkflowDraws {
 public:
  // Keeps a reference to forms, so the vector must outlive this object and must not be resized
  // meanwhile; the references that AnyForm hands out point into it.
  WorkflowDraws(std::uint64_t seed, const std::vector<GeneratedForm>& forms,
                const GeneratorSettings& settings)
      : m_random(seed),
        m_forms(forms),
        m_menus(settings.menus),
        m_containers(settings.containers) {}

  // Handed out by reference so that callers advance the same stream; a copy would repeat draws
  // already used.
  SeededRandom& random() { return m_random; }
  // Needs at least one form; GenerateWorkflow returns early when there is none.
  const GeneratedForm& AnyForm() { return m_random.Pick(m_forms); }
  /// Another form than this one when there are two or more.
  const GeneratedForm& OtherForm(const GeneratedForm& form) {
    const GeneratedForm& other = AnyForm();
    return &other != &form || m_forms.size() == 1 ? other : AnyForm();
  }
  std::uint32_t DataField(const GeneratedForm& form) {
    // A form without data fields gives field 8, so callers have a field id to use in any case. No
    // draw is made then.
    return form.dataFields.empty() ? 8 : m_random.Pick(form.dataFields);
  }
  /// How many menus and containers the generator makes (GeneratedMenuName and
  /// GeneratedContainerName number them from 1).
  int Menus() const { return m_menus; }
  int Containers() const { return m_containers; }
  ARTimestamp Time() { return kGeneratedBaseTime + m_random.Below(100000000); }

  /// Help text, times and users; now and then a change diary.
  ARObjectInfo Info(const std::string& what, const GeneratedForm& form) {
    ARObjectInfo info;
    // One object in five keeps an empty help text, so that both cases occur.
    if (!m_random.OneIn(5)) info.helpText = what + " of " + form.name + ", generated for trials.";
    info.timestamp = Time();
    info.owner = "Generator";
    info.lastChanged = m_random.Pick(kUsers);
    return info;
  }

  ARFieldAssignStruct ValueOf(std::uint32_t field, const std::string& text) {
    ARFieldAssignStruct item;
    item.fieldId = field;
    item.assignment.assignType = AR_ASSIGN_TYPE_VALUE;
    item.assignment.value = ARValueStruct::Char(text);
    return item;
  }
  /// Set Fields of this form's fields from an entry of another form.
  ARSetFieldsActionStruct SetFromOther(const GeneratedForm& form) {
    // The form drawn here must be named in both sampleSchema and the field's schema, since the
    // value is read from it. The second item sets field 8 to a fixed text, which shows in the
    // stored action where the values came from.
    const GeneratedForm& other = OtherForm(form);
    ARSetFieldsActionStruct set;
    set.sampleSchema = other.name;
    ARFieldAssignStruct item;
    item.fieldId = DataField(form);
    item.assignment.assignType = AR_ASSIGN_TYPE_FIELD;
    item.assignment.field.schema = other.name;
    item.assignment.field.fieldId = DataField(other);
    item.assignment.field.qualifier = SameRequest();
    set.fieldList.push_back(std::move(item));
    set.fieldList.push_back(ValueOf(8, "Set from " + other.name));
    return set;
  }
  /// Push Fields of this form's values to an entry of another form.
  ARPushFieldsActionStruct PushToOther(const GeneratedForm& form) {
    // The mirror of SetFromOther: here the drawn form is the target, so its name and the qualifier
    // go on the field side, while the assigned value is a field of this form, written with the
    // schema "*".
    const GeneratedForm& other = OtherForm(form);
    ARPushFieldsActionStruct push;
    push.sampleSchema = other.name;
    ARPushFieldsStruct item;
    item.field.schema = other.name;
    item.field.fieldId = DataField(other);
    item.field.qualifier = SameRequest();
    item.field.noMatchOption = 2;
    item.assign.assignType = AR_ASSIGN_TYPE_FIELD;
    item.assign.field.schema = "*";
    item.assign.field.fieldId = DataField(form);
    push.pushFieldsList.push_back(std::move(item));
    return push;
  }
  ARActiveLinkSvcActionStruct Service(const GeneratedForm& form) {
    const GeneratedForm& other = OtherForm(form);
    ARActiveLinkSvcActionStruct service;
    service.serviceSchema = other.name;
    ARFieldAssignStruct input;
    input.fieldId = 1;
    input.assignment.assignType = AR_ASSIGN_TYPE_FIELD;
    input.assignment.field.schema = "*";
    input.assignment.field.fieldId = 1;
    service.inputFieldMapping.push_back(input);
    // Starting from the input keeps its assignType; the target field, the source schema and the
    // source field are then replaced. That is why the input was copied into its list and not
    // moved.
    ARFieldAssignStruct output = input;
    output.fieldId = DataField(form);
    output.assignment.field.schema = other.name;
    output.assignment.field.fieldId = DataField(other);
    service.outputFieldMapping.push_back(std::move(output));
    return service;
  }
  ARMessageStruct Message(int number, bool activeLink) {
    static const std::uint32_t kTypes[] = {AR_MSG_NOTE,   AR_MSG_WARNING,    AR_MSG_ERROR,
                                           AR_MSG_PROMPT, AR_MSG_ACCESSIBLE, AR_MSG_TOOLTIP};
    ARMessageStruct message;
    // The order of kTypes matters: filters draw from the first three entries only, active links
    // from all six. A type meant for active links alone has to stand after the third.
    message.messageType = kTypes[m_random.Below(activeLink ? 6 : 3)];
    // Numbers run from 10000 to 10999 and repeat after a thousand objects: object 1234 gets 10234.
    message.messageNum = 10000 + number % 1000;
    message.messageText = "Message of " + std::to_string(number);
    // For a filter the && stops before OneIn, so no draw is used up.
    message.usePromptingPane = activeLink && m_random.OneIn(3);
    return message;
  }

 private:
  SeededRandom m_random;
  const std::vector<GeneratedForm>& m_forms;
  int m_menus;
  int m_containers;
};

// ---------------------------------------------------------------------------------------------
// Active links

std::uint32_t DrawActiveLinkAction(SeededRandom& random, const std::vector<int>& weights) {
  // Weights are indexed by action type, and slot 0 is ignored. The pick walks through the slots,
  // taking off each weight it passes. With weights {0, 2, 0, 3} the total is 5: picks 0 and 1 give
  // type 1, picks 2 to 4 become 0 to 2 and give type 3, and type 2 is never drawn.
  int total = 0;
  for (std::size_t type = 1; type < weights.size(); ++type) total += weights[type];
  // Without weights, or with a total of zero, the types 1 to 18 are equally likely. This also
  // keeps Below from being asked for a number below 0.
  if (total <= 0) return 1 + random.Below(18);
  int pick = static_cast<int>(random.Below(static_cast<std::uint32_t>(total)));
  for (std::size_t type = 1; type < weights.size(); ++type) {
    if (pick < weights[type]) return static_cast<std::uint32_t>(type);
    pick -= weights[type];
  }
  return 1;
}

// Change Field actions attach a generated menu, Call Guide actions call a generated guide.
ARActiveLinkActionStruct MakeActiveLinkAction(WorkflowDraws& draws, std::uint32_t type,
                                              const GeneratedForm& form, int number) {
  // Only the member that belongs to the type is filled; the others keep their defaults, as does
  // the whole action for a type without a case below.
  ARActiveLinkActionStruct action;
  action.action = type;
  switch (type) {
    case AR_ACTIVE_LINK_ACTION_FIELDS:
      if (draws.random().OneIn(2)) {
        action.setFields = draws.SetFromOther(form);
      } else {
        action.setFields.fieldList.push_back(draws.ValueOf(8, "Set by " + std::to_string(number)));
      }
      break;
    case AR_ACTIVE_LINK_ACTION_PROCESS:
      action.process = "PERFORM-ACTION-REFRESH";
      break;
    case AR_ACTIVE_LINK_ACTION_MESSAGE:
      action.message = draws.Message(number, true);
      break;
    case AR_ACTIVE_LINK_ACTION_SET_CHAR:
      action.characteristics.fieldId = draws.DataField(form);
      action.characteristics.accessOption = 1 + draws.random().Below(3);
      // The remainder spreads the links over the menus and stays within 1 to Menus(): with 5
      // menus, link 7 gets menu 3. The test also prevents a remainder by zero.
      if (draws.Menus() > 0)
        action.characteristics.charMenu = GeneratedMenuName(1 + number % draws.Menus());
      break;
    case AR_ACTIVE_LINK_ACTION_FIELDP:
      action.pushFields = draws.PushToOther(form);
      break;
    case AR_ACTIVE_LINK_ACTION_SQL:
      action.sqlCommand.command = "SELECT 1";
      break;
    case AR_ACTIVE_LINK_ACTION_OPENDLG:
      action.openDlg.schemaName = draws.OtherForm(form).name;
      action.openDlg.query = StatusIs(draws.random().Below(4));
      break;
    case AR_ACTIVE_LINK_ACTION_CALLGUIDE:
      // Without containers there is no guide to name, so guideName keeps its default; otherwise
      // the number is chosen as for menus.
      if (draws.Containers() > 0) {
        action.callGuide.guideName = GeneratedGuideName(1 + number % draws.Containers());
      }
      break;
    case AR_ACTIVE_LINK_ACTION_GOTOACTION:
      action.gotoAction.fieldIdOrValue = 100;
      break;
    case AR_ACTIVE_LINK_ACTION_SERVICE:
      action.service = draws.Service(form);
      break;
    default:
      break;
  }
  return action;
}

// The events that happen on one field, for which an active link names its focus field.
constexpr std::uint32_t kFieldEvents = AR_EXECUTE_ON_RETURN | AR_EXECUTE_ON_MENU_CHOICE |
                                       AR_EXECUTE_ON_LOSE_FOCUS | AR_EXECUTE_ON_GAIN_FOCUS |
                                       AR_EXECUTE_ON_HOVER_FIELD_LABEL |
                                       AR_EXECUTE_ON_HOVER_FIELD_DATA | AR_EXECUTE_ON_HOVER_FIELD;

ARActiveLinkDefinition MakeActiveLink(WorkflowDraws& draws, const GeneratorSettings& settings,
                                      int number) {
  SeededRandom& random = draws.random();
  ARActiveLinkDefinition a;
  a.name = Numbered("Generated Active Link", number);
  a.order = random.Below(1000);
  // This form goes first in the list, and the data fields and buttons below are drawn from it,
  // even when a second form is added. Drawing them from the second would name fields that the
  // first may not have.
  const GeneratedForm& form = draws.AnyForm();
  a.schemaList.nameList.push_back(form.name);
  if (random.OneIn(10)) a.schemaList.nameList.push_back(draws.OtherForm(form).name);
  // The bound n is drawn once, in the initialiser; drawn in the condition it would change on every
  // turn. The same group can be picked twice, so the list may hold repeats.
  for (std::uint32_t g = 0, n = 1 + random.Below(3); g < n; ++g) {
    a.groupList.internalIdList.push_back(random.Pick(kGroups));
  }
  // Sets one of the bits 0 to 26. The masks 32 and 64 are not used and turn into submit.
  a.executeMask = 1u << random.Below(27);
  if (a.executeMask == 32 || a.executeMask == 64) a.executeMask = AR_EXECUTE_ON_SUBMIT;
  // A button event goes with a control field, so a button of the form is picked for it. One in
  // four of the other links gets the button event in addition to its own. The form's buttons are
  // tested last, so the OneIn draw does not depend on them.
  if ((a.executeMask == AR_EXECUTE_ON_BUTTON || random.OneIn(4)) && !form.buttons.empty()) {
    a.executeMask |= AR_EXECUTE_ON_BUTTON;
    a.controlField = random.Pick(form.buttons);
  }
  // An event on a field gets its focus field here; one in five of the other links gets one too,
  // although its events do not call for it.
  if ((a.executeMask & kFieldEvents) != 0 || random.OneIn(5)) a.focusField = draws.DataField(form);
  a.enable = random.OneIn(10) ? 0 : 1;
  a.query = StatusIs(random.Below(4));
  for (int k = 0; k < settings.actionsPerActiveLink; ++k) {
    a.actionList.actionList.push_back(MakeActiveLinkAction(
        draws, DrawActiveLinkAction(random, settings.actionWeights), form, number));
  }
  // Half of the links have no Else actions, the others one or two. The If list above has a fixed
  // length from the settings instead.
  for (std::uint32_t k = 0, n = random.OneIn(2) ? 1 + random.Below(2) : 0; k < n; ++k) {
    a.elseList.actionList.push_back(MakeActiveLinkAction(
        draws, DrawActiveLinkAction(random, settings.actionWeights), form, number));
  }
  a.info = draws.Info("Active link " + std::to_string(number), form);
  return a;
}

// ---------------------------------------------------------------------------------------------
// Filters and escalations

ARFilterActionNotify MakeNotify(WorkflowDraws& draws, int number) {
  static const std::uint32_t kMechanisms[] = {AR_NOTIFY_VIA_NOTIFIER, AR_NOTIFY_VIA_EMAIL,
                                              AR_NOTIFY_VIA_DEFAULT, AR_NOTIFY_VIA_XREF, 4};
  ARFilterActionNotify notify;
  notify.notifyMechanism = kMechanisms[draws.random().Below(5)];
  // The cross-reference mechanism leaves the user empty and sets notifyMechanismXRef; the others
  // name the user by a keyword-like text and leave the reference at 0. The two settings must
  // change together.
  notify.user = notify.notifyMechanism == AR_NOTIFY_VIA_XREF ? "" : "$Assigned To$";
  notify.notifyMechanismXRef = notify.notifyMechanism == AR_NOTIFY_VIA_XREF ? 4 : 0;
  notify.notifyText = "Request $Request ID$ needs you (" + std::to_string(number) + ")";
  notify.subjectText = "Request $Request ID$";
  if (notify.notifyMechanism == AR_NOTIFY_VIA_EMAIL) {
    // The advanced part is present for mail only, and has to be created before its from can be
    // set.
    notify.notifyAdvanced = ARFilterActionNotifyAdvanced{};
    notify.notifyAdvanced->from = "generator@example.com";
  }
  return notify;
}

ARFilterActionStruct MakeFilterAction(WorkflowDraws& draws, std::uint32_t type,
                                      const GeneratedForm& form, int number) {
  // Serves filters and escalations alike; which types can occur is decided by the list that the
  // caller passes to MakeFilterActions.
  SeededRandom& random = draws.random();
  ARFilterActionStruct action;
  action.action = type;
  switch (type) {
    case AR_FILTER_ACTION_NOTIFY:
      action.notify = MakeNotify(draws, number);
      break;
    case AR_FILTER_ACTION_MESSAGE:
      action.message = draws.Message(number, false);
      break;
    case AR_FILTER_ACTION_LOG:
      // Ten log files are shared by the objects: number 37 writes to 7.log.
      action.logFile = "/var/log/generated/" + std::to_string(number % 10) + ".log";
      break;
    case AR_FILTER_ACTION_FIELDS:
      action.setFields = draws.SetFromOther(form);
      break;
    case AR_FILTER_ACTION_PROCESS:
      action.process = random.OneIn(5) ? "Distributed-Transfer -e $Request ID$"
                                       : "Application-Generated-Command $Request ID$";
      break;
    case AR_FILTER_ACTION_FIELDP:
      action.pushFields = draws.PushToOther(form);
      break;
    case AR_FILTER_ACTION_SQL:
      action.sqlCommand.command = "UPDATE generated SET n = n + 1 WHERE id = '$Request ID$'";
      break;
    case AR_FILTER_ACTION_GOTOACTION:
      // The range 0 to 999 is the one filter orders are drawn from, so the target lies among them.
      action.gotoAction = {AR_GOTO_ABSOLUTE_ORDER, random.Below(1000)};
      break;
    case AR_FILTER_ACTION_CALLGUIDE:
      // Guide numbers run from 3 to Containers(): with 10 containers, filter 17 gets 3 + 17 % 8 =
      // 4. Fewer than 3 containers would make the divisor zero or negative, so the guide name then
      // keeps its default.
      if (draws.Containers() >= 3) {
        action.callGuide.guideName =
            GeneratedFilterGuideName(3 + number % (draws.Containers() - 2));
      }
      break;
    case AR_FILTER_ACTION_EXITGUIDE:
      action.exitGuide.closeAll = random.OneIn(2);
      break;
    case AR_FILTER_ACTION_GOTOGUIDELABEL:
      action.gotoGuideLabel.label = "Step " + std::to_string(random.Below(5));
      break;
    case AR_FILTER_ACTION_SERVICE:
      action.service = draws.Service(form);
      break;
    default:
      break;
  }
  return action;
}

ARFilterActionList MakeFilterActions(WorkflowDraws& draws, const std::vector<std::uint32_t>& types,
                                     std::uint32_t count, const GeneratedForm& form, int number) {
  ARFilterActionList list;
  for (std::uint32_t k = 0; k < count; ++k) {
    list.actionList.push_back(MakeFilterAction(draws, draws.random().Pick(types), form, number));
  }
  return list;
}

// Repeated types are weights: type 4 has 3 of the 15 entries and type 6 has 2.
const std::vector<std::uint32_t> kFilterActionTypes = {1, 2, 3, 4, 4,  4,  5, 6,
                                                       6, 7, 8, 9, 10, 11, 12};
// Leaves out type 2 and types 8 to 11, which filters can have; type 4 makes up a quarter of the
// picks.
const std::vector<std::uint32_t> kEscalationActionTypes = {1, 3, 4, 4, 5, 6, 7, 12};

ARFilterDefinition MakeFilter(WorkflowDraws& draws, int number) {
  static const std::uint32_t kOperations[] = {AR_OPERATION_GET,    AR_OPERATION_SET,
                                              AR_OPERATION_CREATE, AR_OPERATION_DELETE,
                                              AR_OPERATION_MERGE,  AR_OPERATION_SERVICE};
  SeededRandom& random = draws.random();
  ARFilterDefinition f;
  f.name = Numbered("Generated Filter", number);
  f.order = random.Below(1000);
  const GeneratedForm& form = draws.AnyForm();
  f.schemaList.nameList.push_back(form.name);
  if (random.OneIn(10)) f.schemaList.nameList.push_back(draws.OtherForm(form).name);
  // One filter in twenty gets no operation added. The others get one to three, since a repeated
  // draw sets the same bit again.
  if (!random.OneIn(20)) {
    for (std::uint32_t k = 0, n = 1 + random.Below(3); k < n; ++k) {
      f.opSet |= kOperations[random.Below(6)];
    }
  }
  f.enable = random.OneIn(10) ? 0 : 1;
  f.query = StatusIs(random.Below(4));
  f.actionList = MakeFilterActions(draws, kFilterActionTypes, 1 + random.Below(4), form, number);
  if (random.OneIn(3)) {
    f.elseList = MakeFilterActions(draws, kFilterActionTypes, 1 + random.Below(2), form, number);
  }
  // The error filter is one with a lower number, so it is already stored and a filter never names
  // itself: filter 5 names one of 1 to 4. Testing number > 1 first keeps Below from being called
  // with 0.
  if (number > 1 && random.OneIn(20)) {
    f.errorFilterName =
        Numbered("Generated Filter",
                 1 + static_cast<int>(random.Below(static_cast<std::uint32_t>(number - 1))));
    f.errorFilterOptions = AR_FILTER_ERRHANDLER_ENABLE;
  }
  f.info = draws.Info("Filter " + std::to_string(number), form);
  return f;
}

AREscalationTmStruct MakeSchedule(SeededRandom& random) {
  AREscalationTmStruct tm;
  // Half of the schedules are intervals, from 300 to 604,800 in steps of 300. They return before a
  // time mark is filled in, so the date keeps its defaults.
  if (random.OneIn(2)) {
    tm.interval = 300 * (1 + random.Below(2016));
    return tm;
  }
  tm.escalationTmType = AR_ESCALATION_TYPE_TIMEMARK;
  // The weekdays are a bit mask; adding 1 rules out the empty one, so that 0 still means no
  // weekday was drawn.
  if (random.OneIn(2)) tm.date.weekday = 1 + random.Below(AR_WEEKDAY_ALL);
  // A time mark needs some day to run on: without weekdays a day of the month is always set, and
  // with them in one case of four.
  if (tm.date.weekday == 0 || random.OneIn(4)) {
    tm.date.monthday = random.OneIn(6) ? AR_MONTHDAY_LAST : 1u << random.Below(31);
  }
  tm.date.hourmask = 1u << random.Below(24);
  // The second hour may be the same as the first, which leaves the mask with a single hour.
  if (random.OneIn(3)) tm.date.hourmask |= 1u << random.Below(24);
  tm.date.minute = 5 * random.Below(12);
  return tm;
}

AREscalationDefinition MakeEscalation(WorkflowDraws& draws, int number) {
  SeededRandom& random = draws.random();
  AREscalationDefinition e;
  e.name = Numbered("Generated Escalation", number);
  e.escalationTm = MakeSchedule(random);
  const GeneratedForm& form = draws.AnyForm();
  e.schemaList.nameList.push_back(form.name);
  if (random.OneIn(10)) e.schemaList.nameList.push_back(draws.OtherForm(form).name);
  e.enable = random.OneIn(10) ? 0 : 1;
  e.query = StatusIs(random.Below(4));
  e.actionList =
      MakeFilterActions(draws, kEscalationActionTypes, 1 + random.Below(3), form, number);
  if (random.OneIn(4))
    e.elseList = MakeFilterActions(draws, kEscalationActionTypes, 1, form, number);
  e.info = draws.Info("Escalation " + std::to_string(number), form);
  return e;
}

}  // namespace

bool GenerateWorkflow(Database& db, const GeneratorSettings& settings,
                      const std::vector<GeneratedForm>& forms, ARStatusList* status) {
  // Must come before any draw, since AnyForm cannot pick from an empty list.
  if (forms.empty()) return true;
  // A stream of its own, so that the other kinds' draws do not depend on the workflow's.
  WorkflowDraws draws(settings.seed ^ 0x5eed0f10a0d5ULL, forms, settings);
  const auto report = [&](std::string_view what, int done, int total) {
    if (settings.progress) settings.progress(what, done, total);
  };
  // The loops use the same draws in turn, so a change in the number of active links also changes
  // the filters and escalations that follow.
  ActiveLinkWriter activeLinks(db);
  for (int i = 1; i <= settings.activeLinks; ++i) {
    ARActiveLinkDefinition link = MakeActiveLink(draws, settings, i);
    // Only the first active link carries the long text. It is made from the seed and not from the
    // shared stream, so asking for it does not alter the other objects.
    if (i == 1 && settings.bigHelpTextBytes > 0) {
      link.info.helpText = LongHelpText(settings.seed, settings.bigHelpTextBytes);
    }
    // A failure stops at once and leaves the objects stored so far to the caller's transaction.
    if (!activeLinks.Put(link, status)) return false;
    report("active links", i, settings.activeLinks);
  }
  FilterWriter filters(db);
  for (int i = 1; i <= settings.filters; ++i) {
    if (!filters.Put(MakeFilter(draws, i), status)) return false;
    report("filters", i, settings.filters);
  }
  EscalationWriter escalations(db);
  for (int i = 1; i <= settings.escalations; ++i) {
    if (!escalations.Put(MakeEscalation(draws, i), status)) return false;
    report("escalations", i, settings.escalations);
  }
  return true;
}

}  // namespace arserver
