/*
 * Turns form fields into HTML: a list with one row per field and a page for each field.
 * WriteFieldsHTML and WriteFormFieldsHTML hand a fetch callback to the shared list writers, and
 * the callback builds a FieldObjects that is then asked by index. That object can be filled in two
 * ways: Select only notes ids and forms and leaves the reading to Record, while ReadForm loads a
 * whole form at once. One of the two has to run first, since a new object holds no records.
 */
#include "htmldoc/field_pages.h"

#include <optional>

#include "arapi/ar_operations.h"
#include "common/texts/code_texts.h"
#include "common/texts/time_texts.h"
#include "htmldoc/html_pieces.h"
#include "htmldoc/page_names.h"
#include "htmldoc/workflow_texts.h"

namespace veltrane {
namespace {

// What a field's row and page show.
struct FieldRecord {
  // Stays false until a read succeeds; a record with false here carries only the id, the form and
  // a message text in name.
  bool exists = false;
  std::uint32_t id = 0;
  std::string name;  // for a field that could not be read, how the message names it
  std::string form;
  std::uint32_t dataType = 0;
  std::uint32_t entryMode = 0;
  arapi::ARPermissionList permissions;
  // Carries its own dataType, which PageBody checks before it uses charMenu.
  arapi::ARFieldLimitStruct limit;
  std::string helpText;
  arapi::ARTimestamp timestamp = 0;
  std::string lastChanged;
  std::string diary;
};

// The leading digits of an id text as a number; none give 0.
std::uint32_t LeadingNumber(const std::string& text) {
  // "12a" runs through 1 and 12, stops at the letter and gives 12; "a12" stops at once and gives
  // 0. The arithmetic is unsigned, so a number beyond 32 bits wraps around.
  std::uint32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return value;
}

// Serves both exports from m_records, where an empty slot means "not read yet". After Select the
// slots are empty and Record fills them one by one; after ReadForm they are all full and m_asked
// stays empty.
class FieldObjects final : public KindObjects {
 public:
  // The control structure is copied, but the groups are kept by reference, so the caller's group
  // list has to outlive this object.
  FieldObjects(const arapi::ARControlStruct& control, const arapi::ARGroupInfoList& groups)
      : m_control(control), m_groups(groups) {}

  // The fields of a selection, each read when it is first asked for.
  void Select(const std::vector<std::string>& fieldIds, const std::vector<std::string>& forms) {
    // The two lists are paired by position. When forms is shorter than fieldIds, the remaining ids
    // get an empty form name and still keep their place.
    for (std::size_t i = 0; i < fieldIds.size(); ++i) {
      m_asked.push_back({LeadingNumber(fieldIds[i]), i < forms.size() ? forms[i] : std::string()});
    }
    // Gives each asked field an empty slot at the same index, which Record relies on when it looks
    // up m_asked[at].
    m_records.resize(m_asked.size());
  }

  // Every field of a form, with one get-several call; the server's message when it failed.
  std::string ReadForm(const std::string& form) {
    arapi::ARInternalIdList ids;
    arapi::ARNameList names;
    arapi::ARUnsignedIntList dataTypes, options;
    arapi::ARPermissionListList permissions;
    arapi::ARFieldLimitList limits;
    arapi::ARTextStringList helpTexts, diaries;
    arapi::ARTimestampList timestamps;
    arapi::ARNameList lastChanged;
    arapi::ARStatusList status;
    // The nullptr arguments are properties that no row or page shows. The two right after the form
    // name mean that no selection of fields is passed.
    arapi::ARGetMultipleFields(&m_control, form, nullptr, nullptr, &ids, &names, nullptr,
                               &dataTypes, &options, nullptr, nullptr, &permissions, &limits,
                               nullptr, &helpTexts, &timestamps, nullptr, &lastChanged, &diaries,
                               &status);
    // One index runs through all the lists: position at in each of them describes the field
    // ids.internalIdList[at].
    for (std::size_t at = 0; at < ids.internalIdList.size(); ++at) {
      FieldRecord record;
      record.exists = true;
      record.id = ids.internalIdList[at];
      record.name = std::move(names.nameList[at]);
      record.form = form;
      record.dataType = dataTypes.unsignedIntList[at];
      record.entryMode = options.unsignedIntList[at];
      record.permissions = std::move(permissions.permissionList[at]);
      record.limit = std::move(limits.fieldLimitList[at]);
      record.helpText = std::move(helpTexts.stringList[at]);
      record.timestamp = timestamps.timestampList[at];
      record.lastChanged = std::move(lastChanged.nameList[at]);
      record.diary = std::move(diaries.stringList[at]);
      // The slot is stored full, so Record never calls Read for it; Read would need an entry in
      // m_asked, which this path does not fill.
      m_records.emplace_back(std::move(record));
    }
    // Returned whether or not fields arrived, so the caller can report a failure beside the rows
    // it did get.
    return FailureOf(status);
  }

  // After Select this counts the asked fields, including those that later turn out to be
  // unreadable; Exists tells them apart.
  int Count() const override { return static_cast<int>(m_records.size()); }
  // Not a cheap test after Select: the first question about an index makes the server call.
  bool Exists(int i) const override { return Record(i).exists; }
  // The reference points into m_records, so it holds only while that vector is not resized; Select
  // and ReadForm must not run after the reading has begun.
  const std::string& Name(int i) const override { return Record(i).name; }
  std::string PageName(int i, ObjectType) const override {
    const FieldRecord& record = Record(i);
    // The form is part of the name because fields of different forms can share a name.
    return FieldPageName(record.form, record.name);
  }

  std::string ListCells(int i) const override {
    const FieldRecord& record = Record(i);
    // Four cells for the last four of the five headings in FieldPageTexts; the name is not among
    // them. A change of order here has to be made there too.
    return HTMLCell(std::to_string(record.id)) + HTMLCell(DataTypeText(record.dataType)) +
           HTMLCell(TimeText(record.timestamp)) + HTMLCell(record.lastChanged);
  }

  std::string PageBody(int i, const PageLinks& links) const override {
    const FieldRecord& record = Record(i);
    std::string body = HTMLAttributesStart("Field Attributes");
    AppendAttributeRow(body, "Form", record.form, links.FormPage(record.form));
    AppendAttributeRow(body, "ID", std::to_string(record.id));
    AppendAttributeRow(body, "Type", DataTypeText(record.dataType));
    AppendAttributeRow(body, "Entry Mode", EntryModeText(record.entryMode));
    // Both type checks are needed: charMenu has a meaning only in a limit of the character kind,
    // and a limit may not have been filled to match the field.
    if (record.dataType == arapi::AR_DATA_TYPE_CHAR &&
        record.limit.dataType == arapi::AR_DATA_TYPE_CHAR && !record.limit.charMenu.empty()) {
      const std::string page = ObjectPageName(ObjectType::Menus, record.limit.charMenu);
      // The menu's name is shown in either case; with the menus switch off the link text is empty
      // and the folder is not asked.
      AppendAttributeRow(body, "Attached Menu", record.limit.charMenu,
                               links.menus != 0 ? links.PageIfThere(page) : std::string());
    }
    AppendAttributeRow(body, "Modified", TimeText(record.timestamp));
    AppendAttributeRow(body, "Modified By", record.lastChanged);
    // Closes the table opened by HTMLAttributesStart, so attribute rows have to be added above
    // this line.
    body += HTMLAttributesEnd();
    body += HTMLPermissions(FieldPermissionsText(record.permissions, m_groups));
    body += HTMLHelpText(record.helpText);
    body += HTMLChangeHistory(m_control, {}, record.diary);
    return body;
  }

 private:
  struct Asked {
    std::uint32_t id;
    std::string form;
  };

  // Reads on first use and keeps the result, failures included, so a field is asked for once
  // however many members need it. The index has to be from 0 to Count() - 1.
  const FieldRecord& Record(int i) const {
    const std::size_t at = static_cast<std::size_t>(i);
    if (!m_records[at]) m_records[at] = Read(m_asked[at]);
    return *m_records[at];
  }

  FieldRecord Read(const Asked& asked) const {
    FieldRecord record;
    record.id = asked.id;
    record.form = asked.form;
    arapi::ARStatusList status;
    // m_control is const inside this const method, while the call is given a modifiable structure;
    // hence the local copy.
    arapi::ARControlStruct control = m_control;
    const int result = arapi::ARGetField(
        &control, asked.form, asked.id, &record.name, nullptr, &record.dataType, &record.entryMode,
        nullptr, nullptr, &record.permissions, &record.limit, nullptr, &record.helpText,
        &record.timestamp, nullptr, &record.lastChanged, &record.diary, &status);
    // A warning still delivers the field, so only the other results count as unreadable.
    record.exists = result == arapi::AR_RETURN_OK || result == arapi::AR_RETURN_WARNING;
    if (!record.exists) {
      // Replaces whatever the call left in name. Id 8 on form Orders becomes "field 8 of Orders",
      // followed by the server's message in parentheses if there is one.
      record.name = "field " + std::to_string(asked.id) + " of " + asked.form;
      if (!status.empty()) record.name += " (" + FailureOf(status) + ")";
    }
    return record;
  }

  arapi::ARControlStruct m_control;
  const arapi::ARGroupInfoList& m_groups;
  std::vector<Asked> m_asked;
  // Mutable because the const members fill it through Record.
  mutable std::vector<std::optional<FieldRecord>> m_records;
};

}  // namespace

const KindPageTexts& FieldPageTexts() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const KindPageTexts texts{ObjectType::Fields,
                                   "Field List",
                                   "Object Type: Fields",
                                   "Object Type: Field",
                                   {"Name", "ID", "Type", "Modified", "Modified By"},
                                   "Fields",
                                   "field"};
  return texts;
}

std::string EntryModeText(std::uint32_t entryMode) {
  switch (entryMode) {
    case 1:
      return "Required";
    case 2:
      return "Optional";
    case 3:
      return "System";
    case 4:
      return "Display Only";
    // Also covers 0, the value a FieldRecord starts with.
    default:
      return "N/A";
  }
}

std::string FieldPermissionsText(const arapi::ARPermissionList& permissions,
                                 const arapi::ARGroupInfoList& groups) {
  return GroupPermissionsText(permissions, groups, " (View)", " (Change)");
}

int WriteFieldsHTML(ExportFolder& folder, arapi::ARControlStruct control,
                    const std::vector<std::string>& fieldIds, const std::vector<std::string>& forms,
                    const HtmlSettings& settings, const arapi::ARGroupInfoList& groups) {
  // An empty selection ends here, before the list writer is called.
  if (fieldIds.empty()) return 0;
  // Captures by reference, so the callback must not be kept beyond this call.
  const auto fetch = [&]() -> FetchedObjects {
    auto objects = std::make_unique<FieldObjects>(control, groups);
    objects->Select(fieldIds, forms);
    // Failure and missing names stay empty because nothing has been read yet; an unreadable field
    // shows up later through Exists and Name.
    return {std::move(objects), {}, {}};
  };
  return WriteListExport(folder, FieldPageTexts(), fetch, static_cast<int>(fieldIds.size()),
                         settings, control.server);
}

int WriteFormFieldsHTML(ExportFolder& folder, const std::string& listBaseName,
                        arapi::ARControlStruct control, const std::vector<std::string>& forms,
                        std::size_t formIndex, const HtmlSettings& settings,
                        const arapi::ARGroupInfoList& groups) {
  // An index past the end gives 0 and protects the forms[formIndex] accesses below.
  if (formIndex >= forms.size()) return 0;
  const auto fetch = [&]() -> FetchedObjects {
    auto objects = std::make_unique<FieldObjects>(control, groups);
    std::string failure = objects->ReadForm(forms[formIndex]);
    // Without a single field the objects pointer is null and only the message goes on; with some
    // fields, both do.
    if (objects->Count() == 0) return {nullptr, std::move(failure), {}};
    return {std::move(objects), std::move(failure), {}};
  };
  PageLinks links{true, &forms, settings.fields, &folder, 0, formIndex};
  // Set separately because the initializer above does not cover it; PageBody reads it for the
  // "Attached Menu" row.
  links.menus = settings.menus;
  return WriteFormList(folder, listBaseName, FieldPageTexts(), fetch, std::move(links), settings,
                       control.server);
}

}  // namespace veltrane
