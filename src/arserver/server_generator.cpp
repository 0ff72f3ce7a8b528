#include "arserver/server_generator.h"

#include <algorithm>
#include <sstream>

#include "arserver/active_link_store.h"
#include "arserver/container_generator.h"
#include "arserver/content_generator.h"
#include "arserver/form_store.h"
#include "arserver/generator_parts.h"
#include "arserver/menu_generator.h"
#include "arserver/seeded_random.h"
#include "arvocab/ar_errors.h"

namespace arserver {
namespace {

using namespace arapi;

using Random = SeededRandom;

ARFieldDefinition MakeField(std::uint32_t id, std::string name, std::uint32_t dataType,
                            std::uint32_t option, ARTimestamp time) {
  ARFieldDefinition field;
  field.fieldId = id;
  field.fieldName = std::move(name);
  field.dataType = dataType;
  field.option = option;
  field.limit.dataType = dataType;
  field.info.timestamp = time;
  field.info.owner = "Generator";
  field.info.lastChanged = "Generator";
  ARDisplayInstanceStruct display;
  display.vui = 536870912;
  display.props.props.push_back(ARPropStruct{AR_DPROP_LABEL, ARValueStruct::Char(field.fieldName)});
  field.dInstanceList.dInstanceList.push_back(std::move(display));
  return field;
}

// Character fields use the generated menus: one in four names one.
std::vector<ARFieldDefinition> MakeFields(Random& random, int count, ARTimestamp time, int menus) {
  std::vector<ARFieldDefinition> fields;
  fields.push_back(MakeField(1, "Request ID", AR_DATA_TYPE_CHAR, AR_FIELD_OPTION_SYSTEM, time));
  fields.push_back(MakeField(2, "Submitter", AR_DATA_TYPE_CHAR, AR_FIELD_OPTION_REQUIRED, time));
  fields.push_back(MakeField(3, "Create Date", AR_DATA_TYPE_TIME, AR_FIELD_OPTION_SYSTEM, time));
  fields.push_back(MakeField(4, "Assigned To", AR_DATA_TYPE_CHAR, AR_FIELD_OPTION_OPTIONAL, time));
  fields.push_back(
      MakeField(5, "Last Modified By", AR_DATA_TYPE_CHAR, AR_FIELD_OPTION_SYSTEM, time));
  fields.push_back(MakeField(6, "Modified Date", AR_DATA_TYPE_TIME, AR_FIELD_OPTION_SYSTEM, time));
  auto status = MakeField(7, "Status", AR_DATA_TYPE_ENUM, AR_FIELD_OPTION_REQUIRED, time);
  for (std::uint32_t i = 0; i < 4; ++i) {
    static const char* labels[] = {"New", "Assigned", "Fixed", "Closed"};
    status.limit.enumItems.push_back(AREnumItemStruct{labels[i], i});
  }
  fields.push_back(std::move(status));
  fields.push_back(
      MakeField(8, "Short Description", AR_DATA_TYPE_CHAR, AR_FIELD_OPTION_REQUIRED, time));
  fields.push_back(
      MakeField(15, "Status History", AR_DATA_TYPE_DIARY, AR_FIELD_OPTION_SYSTEM, time));
  static const std::uint32_t kTypes[] = {
      AR_DATA_TYPE_CHAR, AR_DATA_TYPE_CHAR,    AR_DATA_TYPE_CHAR,  AR_DATA_TYPE_INTEGER,
      AR_DATA_TYPE_ENUM, AR_DATA_TYPE_TIME,    AR_DATA_TYPE_DIARY, AR_DATA_TYPE_REAL,
      AR_DATA_TYPE_TRIM, AR_DATA_TYPE_CONTROL, AR_DATA_TYPE_PAGE,  AR_DATA_TYPE_DATE};
  for (int i = static_cast<int>(fields.size()); i < count; ++i) {
    const std::uint32_t type = kTypes[random.Below(sizeof kTypes / sizeof kTypes[0])];
    auto field = MakeField(536870913u + static_cast<std::uint32_t>(i), Numbered("Field", i), type,
                           AR_FIELD_OPTION_OPTIONAL, time);
    if (type == AR_DATA_TYPE_CHAR) field.limit.maxLength = 32 * (1 + random.Below(8));
    if (type == AR_DATA_TYPE_CHAR && menus > 0 && random.OneIn(4)) {
      field.limit.charMenu = GeneratedMenuName(random.Between(1, menus));
    }
    if (type == AR_DATA_TYPE_ENUM) {
      field.limit.enumItems = {AREnumItemStruct{"No", 0}, AREnumItemStruct{"Yes", 1}};
    }
    fields.push_back(std::move(field));
  }
  return fields;
}

ARFormDefinition MakeForm(int number, ARTimestamp time) {
  ARFormDefinition form;
  form.name = Numbered("Generated Form", number);
  form.schema.schemaType = AR_SCHEMA_REGULAR;
  form.groupList.permissionList.push_back(ARPermissionStruct{0, 1});
  form.getListFields.fieldsList.push_back(AREntryListFieldStruct{8, 40, ""});
  form.defaultVui = "Default Admin View";
  ARVuiStruct view;
  view.vuiId = 536870912;
  view.vuiName = form.defaultVui;
  form.vuiList.vuiList.push_back(std::move(view));
  form.info.timestamp = time;
  form.info.owner = "Generator";
  form.info.lastChanged = "Generator";
  return form;
}

// Change Field actions attach a generated menu, Call Guide actions call a generated guide.
ARActiveLinkActionStruct MakeAction(std::uint32_t type, const std::string& form, int number,
                                    const GeneratorSettings& settings) {
  ARActiveLinkActionStruct action;
  action.action = type;
  switch (type) {
    case AR_ACTIVE_LINK_ACTION_FIELDS: {
      ARFieldAssignStruct item;
      item.fieldId = 8;
      item.assignment.assignType = AR_ASSIGN_TYPE_VALUE;
      item.assignment.value = ARValueStruct::Char("Set by " + std::to_string(number));
      action.setFields.fieldList.push_back(std::move(item));
      break;
    }
    case AR_ACTIVE_LINK_ACTION_PROCESS:
      action.process = "PERFORM-ACTION-REFRESH";
      break;
    case AR_ACTIVE_LINK_ACTION_MESSAGE:
      action.message.messageType = AR_MSG_NOTE;
      action.message.messageNum = 10000 + number % 1000;
      action.message.messageText = "Message of " + std::to_string(number);
      break;
    case AR_ACTIVE_LINK_ACTION_SET_CHAR:
      action.characteristics.fieldId = 8;
      if (settings.menus > 0) {
        action.characteristics.charMenu = GeneratedMenuName(1 + number % settings.menus);
      }
      break;
    case AR_ACTIVE_LINK_ACTION_FIELDP: {
      ARPushFieldsStruct item;
      item.field.schema = form;
      item.field.fieldId = 8;
      item.assign.assignType = AR_ASSIGN_TYPE_FIELD;
      item.assign.field.fieldId = 8;
      action.pushFields.pushFieldsList.push_back(std::move(item));
      break;
    }
    case AR_ACTIVE_LINK_ACTION_SQL:
      action.sqlCommand.command = "SELECT 1";
      break;
    case AR_ACTIVE_LINK_ACTION_OPENDLG:
      action.openDlg.schemaName = form;
      break;
    case AR_ACTIVE_LINK_ACTION_CALLGUIDE:
      action.callGuide.guideName =
          GeneratedGuideName(1 + number % std::max(1, settings.containers));
      break;
    case AR_ACTIVE_LINK_ACTION_GOTOACTION:
      action.gotoAction.fieldIdOrValue = 100;
      break;
    default:
      break;
  }
  return action;
}

std::uint32_t DrawActionType(Random& random, const std::vector<int>& weights) {
  int total = 0;
  for (std::size_t type = 1; type < weights.size(); ++type) total += weights[type];
  if (total <= 0) return 1 + random.Below(18);
  int pick = static_cast<int>(random.Below(static_cast<std::uint32_t>(total)));
  for (std::size_t type = 1; type < weights.size(); ++type) {
    if (pick < weights[type]) return static_cast<std::uint32_t>(type);
    pick -= weights[type];
  }
  return 1;
}

}  // namespace

bool ParseActionWeights(const std::string& text, GeneratorSettings* settings) {
  std::vector<int> weights(19, 0);
  std::stringstream items(text);
  std::string item;
  while (std::getline(items, item, ',')) {
    int type = 0;
    int weight = 0;
    char colon = 0;
    std::stringstream parts(item);
    if (!(parts >> type >> colon >> weight) || colon != ':' || type < 1 || type > 18 ||
        weight < 0) {
      return false;
    }
    weights[static_cast<std::size_t>(type)] = weight;
  }
  settings->actionWeights = std::move(weights);
  return true;
}

bool GenerateServer(Database& db, const GeneratorSettings& settings, ARStatusList* status) {
  const auto report = [&](std::string_view what, int done, int total) {
    if (settings.progress) settings.progress(what, done, total);
  };
  Random random(settings.seed);
  Transaction transaction(db);
  if (!transaction.Began()) {
    AddARError(status, ARError::StoreFailed, db.Error());
    return false;
  }
  std::vector<std::string> formNames;
  {
    FormWriter forms(db);
    for (int i = 1; i <= settings.forms; ++i) {
      const ARTimestamp time = kGeneratedBaseTime + random.Below(100000000);
      auto form = MakeForm(i, time);
      if (!forms.Put(form, MakeFields(random, settings.fieldsPerForm, time, settings.menus),
                     status)) {
        return false;
      }
      formNames.push_back(form.name);
      report("forms", i, settings.forms);
    }
  }
  if (!formNames.empty()) {
    ActiveLinkWriter activeLinks(db);
    for (int i = 1; i <= settings.activeLinks; ++i) {
      ARActiveLinkDefinition a;
      a.name = Numbered("Generated Active Link", i);
      a.order = random.Below(1000);
      const auto& form = formNames[random.Below(static_cast<std::uint32_t>(formNames.size()))];
      a.schemaList.nameList.push_back(form);
      a.executeMask = 1u << random.Below(27);
      if (a.executeMask == 32 || a.executeMask == 64) a.executeMask = AR_EXECUTE_ON_SUBMIT;
      if (random.Below(4) == 0) a.controlField = 536870913;
      a.enable = random.Below(10) == 0 ? 0 : 1;
      a.query = StatusIs(random.Below(4));
      for (int k = 0; k < settings.actionsPerActiveLink; ++k) {
        a.actionList.actionList.push_back(
            MakeAction(DrawActionType(random, settings.actionWeights), form, i, settings));
      }
      a.info.timestamp = kGeneratedBaseTime + random.Below(100000000);
      a.info.owner = "Generator";
      a.info.lastChanged = "Generator";
      if (!activeLinks.Put(a, status)) return false;
      report("active links", i, settings.activeLinks);
    }
  }
  // Containers come after the workflow they hold.
  report("menus", 0, settings.menus);
  if (!GenerateMenus(db, settings.seed, formNames, settings.menus, status)) return false;
  report("menus", settings.menus, settings.menus);
  report("containers", 0, settings.containers);
  if (!GenerateContainers(db, settings.seed, formNames, settings.menus, settings.containers,
                          status)) {
    return false;
  }
  report("containers", settings.containers, settings.containers);
  report("images", 0, settings.images);
  if (!GenerateImages(db, settings.seed, settings.images, status)) return false;
  report("images", settings.images, settings.images);
  report("entries", 0, 1);
  if (!GenerateEntries(db, settings.seed, formNames, settings.entriesPerForm,
                       settings.bigFormEntries, status)) {
    return false;
  }
  report("entries", 1, 1);
  if (!transaction.Commit()) {
    AddARError(status, ARError::StoreFailed, db.Error());
    return false;
  }
  return true;
}

}  // namespace arserver
