/*
 * Fills a database with made-up forms and the objects that hang on them, inside one transaction.
 * GenerateServer first builds each form and its fields in memory, hands them to a FormWriter and
 * keeps a short summary of buttons and data fields; the workflow generator works from those
 * summaries, and the menu, container and entry generators from the form names. The forms draw from
 * one random stream in a fixed order, so an added, removed or moved draw changes everything drawn
 * after it. Any step that fails returns before the commit.
 */
#include "arserver/server_generator.h"

#include <sstream>

#include "arserver/container_generator.h"
#include "arserver/content_generator.h"
#include "arserver/form_store.h"
#include "arserver/generator_parts.h"
#include "arserver/menu_generator.h"
#include "arserver/seeded_random.h"
#include "arserver/workflow_generator.h"
#include "arvocab/ar_errors.h"

namespace arserver {
namespace {

using namespace arapi;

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
  // The field is shown in a single view, whose number must stay the one MakeForm gives its view;
  // the label there is the field's own name.
  ARDisplayInstanceStruct display;
  display.vui = 536870912;
  display.props.props.push_back(ARPropStruct{AR_DPROP_LABEL, ARValueStruct::Char(field.fieldName)});
  field.dInstanceList.dInstanceList.push_back(std::move(display));
  return field;
}

const std::vector<std::uint32_t> kFieldTypes = {
    AR_DATA_TYPE_CHAR, AR_DATA_TYPE_CHAR,    AR_DATA_TYPE_CHAR,  AR_DATA_TYPE_INTEGER,
    AR_DATA_TYPE_ENUM, AR_DATA_TYPE_TIME,    AR_DATA_TYPE_DIARY, AR_DATA_TYPE_REAL,
    AR_DATA_TYPE_TRIM, AR_DATA_TYPE_CONTROL, AR_DATA_TYPE_PAGE,  AR_DATA_TYPE_DATE};
// A big form is mostly its layout: two in three of its further fields show no value, and past
// kBigFormDataFields none does, so that its data table keeps within the columns SQLite allows
// a table (2,000).
const std::vector<std::uint32_t> kLayoutFieldTypes = {
    AR_DATA_TYPE_CHAR,    AR_DATA_TYPE_INTEGER, AR_DATA_TYPE_ENUM, AR_DATA_TYPE_TIME,
    AR_DATA_TYPE_TRIM,    AR_DATA_TYPE_TRIM,    AR_DATA_TYPE_TRIM, AR_DATA_TYPE_CONTROL,
    AR_DATA_TYPE_CONTROL, AR_DATA_TYPE_PAGE,    AR_DATA_TYPE_PAGE, AR_DATA_TYPE_TRIM};
constexpr int kBigFormDataFields = 1900;

bool HoldsValues(std::uint32_t type) {
  return type != AR_DATA_TYPE_TRIM && type != AR_DATA_TYPE_CONTROL && type != AR_DATA_TYPE_PAGE;
}

// One optional field numbered i of the fields made after the core ones, of a type drawn from
// types; first is the number of the first, which is always a button. Character fields use the
// generated menus: one in four names one.
ARFieldDefinition MakeNumberedField(SeededRandom& random, const std::vector<std::uint32_t>& types,
                                    int i, int first, ARTimestamp time, int menus) {
  // Every form has a button, which the workflow of its buttons names.
  const std::uint32_t type = i == first ? AR_DATA_TYPE_CONTROL : random.Pick(types);
  // Numbers start one above the view's 536870912, and i counts on from the core fields: with nine
  // of those, the first optional field is 536870922.
  auto field = MakeField(536870913u + static_cast<std::uint32_t>(i), Numbered("Field", i), type,
                         AR_FIELD_OPTION_OPTIONAL, time);
  // Below(8) gives 0 to 7, so lengths are multiples of 32 from 32 to 256.
  if (type == AR_DATA_TYPE_CHAR) field.limit.maxLength = 32 * (1 + random.Below(8));
  // The tests run left to right and only a character field with menus to choose from reaches the
  // draw. Setting menus to 0 therefore also shifts the later draws of the same stream.
  if (type == AR_DATA_TYPE_CHAR && menus > 0 && random.OneIn(4)) {
    field.limit.charMenu = GeneratedMenuName(random.Between(1, menus));
  }
  if (type == AR_DATA_TYPE_ENUM) {
    field.limit.enumItems = {AREnumItemStruct{"No", 0}, AREnumItemStruct{"Yes", 1}};
  }
  return field;
}

std::vector<ARFieldDefinition> MakeFields(SeededRandom& random, int count, ARTimestamp time,
                                          int menus) {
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
  // The nine core fields are made whatever count says and take no draws. A count of 9 or less adds
  // nothing, and such a form has no button.
  const int first = static_cast<int>(fields.size());
  for (int i = first; i < count; ++i) {
    fields.push_back(MakeNumberedField(random, kFieldTypes, i, first, time, menus));
  }
  return fields;
}

// The big form's fields past the usual count, drawn from a stream of their own so that the
// other forms' draws stay as they are without it.
void AddBigFormFields(const GeneratorSettings& settings, ARTimestamp time,
                      std::vector<ARFieldDefinition>& fields) {
  SeededRandom random(settings.seed ^ 0xb16f0e3f1e1d5ULL);
  int dataFields = 0;
  for (const auto& field : fields) dataFields += HoldsValues(field.dataType) ? 1 : 0;
  // Counting on from the fields already there keeps numbers and names unique, and does nothing
  // when bigFormFields is not above their number.
  for (int i = static_cast<int>(fields.size()); i < settings.bigFormFields; ++i) {
    // The -1 matches no i, so no button is forced here; the type is drawn for each field.
    auto field = MakeNumberedField(random, kLayoutFieldTypes, i, -1, time, settings.menus);
    // Once 1900 fields hold values, the next one drawn makes the count 1901 and is replaced by a
    // trim field with the same number and name. The count never falls, so this holds for the rest
    // of the form. The replacement comes after the draws, so the cap does not disturb the stream.
    if (HoldsValues(field.dataType) && ++dataFields > kBigFormDataFields) {
      field = MakeField(field.fieldId, field.fieldName, AR_DATA_TYPE_TRIM, AR_FIELD_OPTION_OPTIONAL,
                        time);
    }
    fields.push_back(std::move(field));
  }
}

ARFormDefinition MakeForm(int number, ARTimestamp time) {
  ARFormDefinition form;
  form.name = Numbered("Generated Form", number);
  form.schema.schemaType = AR_SCHEMA_REGULAR;
  form.groupList.permissionList.push_back(ARPermissionStruct{0, 1});
  // Field 8 is the Short Description that MakeFields gives every form, so the result list names a
  // field that exists.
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

// What the workflow generator needs to know of a form.
GeneratedForm Generated(const ARFormDefinition& form,
                        const std::vector<ARFieldDefinition>& fields) {
  GeneratedForm generated{form.name, {}, {}};
  for (const auto& field : fields) {
    if (field.dataType == AR_DATA_TYPE_CONTROL) {
      // The comparison leans on the numbering of the data types, in which trim and page fields
      // come after AR_DATA_TYPE_TIME_OF_DAY and so land in neither list. Field 15 is the Status
      // History, a diary by type but kept by the system, so it is left out by number.
      generated.buttons.push_back(field.fieldId);
    } else if (field.dataType <= AR_DATA_TYPE_TIME_OF_DAY && field.fieldId != 15) {
      generated.dataFields.push_back(field.fieldId);
    }
  }
  return generated;
}

// Every page SQLite reads through the file mapping is first looked up in the write-ahead log,
// whose index grows with all the pages this one transaction writes; reading through the page
// cache alone keeps each read as cheap at the end of the generation as at its start.
class UnmappedWhileWriting {
 public:
  explicit UnmappedWhileWriting(Database& db) : m_db(db) {
    auto size = db.Prepare("PRAGMA mmap_size");
    if (size.Step()) m_size = size.Int(0);
    m_db.Execute("PRAGMA mmap_size = 0");
  }
  ~UnmappedWhileWriting() { m_db.Execute("PRAGMA mmap_size = " + std::to_string(m_size)); }
  UnmappedWhileWriting(const UnmappedWhileWriting&) = delete;
  UnmappedWhileWriting& operator=(const UnmappedWhileWriting&) = delete;

 private:
  Database& m_db;
  std::int64_t m_size = 0;
};

}  // namespace

bool ParseActionWeights(const std::string& text, GeneratorSettings* settings) {
  // Nineteen places let the type itself be the index, with place 0 unused. For "2:40,4:20,3:10"
  // places 2, 4 and 3 become 40, 20 and 10 and the others stay 0; a type given twice keeps its
  // last weight, and an empty text gives all zeros.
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
  // Settings change only here, after every item has been read, so a rejected text leaves the
  // earlier weights in place.
  settings->actionWeights = std::move(weights);
  return true;
}

bool GenerateServer(Database& db, const GeneratorSettings& settings, ARStatusList* status) {
  const auto report = [&](std::string_view what, int done, int total) {
    if (settings.progress) settings.progress(what, done, total);
  };
  SeededRandom random(settings.seed);
  // Declared before the transaction and so destroyed after it: the mapping comes back only when
  // the transaction has ended, on the early returns too.
  const UnmappedWhileWriting unmapped(db);
  Transaction transaction(db);
  if (!transaction.Began()) {
    AddARError(status, ARError::StoreFailed, db.Error());
    return false;
  }
  std::vector<GeneratedForm> generated;
  {
    // Batched leaves the data tables pending, so MakePendingDataTables has to run before this
    // block ends and the writer goes; the entries generated later need those tables.
    FormWriter forms(db, DataTables::Batched);
    for (int i = 1; i <= settings.forms; ++i) {
      // The time is drawn before the fields, and the form and its fields share it.
      const ARTimestamp time = kGeneratedBaseTime + random.Below(100000000);
      auto form = MakeForm(i, time);
      auto fields = MakeFields(random, settings.fieldsPerForm, time, settings.menus);
      // This must follow MakeFields, whose fields it counts and continues; its separate stream
      // leaves the draws of form 2 and later alone.
      if (i == 1) AddBigFormFields(settings, time, fields);
      if (!forms.Put(form, fields, status)) return false;
      generated.push_back(Generated(form, fields));
      report("forms", i, settings.forms);
    }
    const auto tables = [&](int done, int total) { report("data tables", done, total); };
    if (!forms.MakePendingDataTables(status, tables)) return false;
  }
  std::vector<std::string> formNames;
  for (const auto& form : generated) formNames.push_back(form.name);
  // Containers come after the workflow they hold.
  if (!GenerateWorkflow(db, settings, generated, status)) return false;
  // GenerateMenus is not given the progress callback, so only its start and end are reported, as
  // with the steps below. These generators get the seed rather than the random object, so the
  // number of draws made for the forms does not reach them.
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
