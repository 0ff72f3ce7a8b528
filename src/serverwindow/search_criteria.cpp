/*
 * Ties each criterion of an object type to the record field that holds its search text, with flags
 * for typing and for writing back. CriteriaOf builds the table of a type from the shared entries
 * and its own, and TextOfCriterion searches it by name. StoreSearchText uses that same lookup, so
 * a text returns to the field it was shown from. StartCriteria makes the first record with "All",
 * a criterion that every type with a table offers.
 */
#include "serverwindow/search_criteria.h"

#include <vector>

#include "serverwindow/object_types.h"

namespace veltrane {
namespace {

using Field = std::string SearchCriteria::*;

// One row of a type's table. The field is a pointer to a member, which names a place in
// SearchCriteria without belonging to a record, so the same row serves whichever record is at
// hand.
struct Entry {
  const char* criterion;
  Field field;
  bool readOnly;
  bool stored;
};

// A typed text: shown editable and kept on losing the focus.
constexpr Entry Typed(const char* criterion, Field field) {
  return {criterion, field, false, true};
}
// A read-only text that is written back as it stands.
constexpr Entry Shown(const char* criterion, Field field) { return {criterion, field, true, true}; }
// A read-only description that nothing writes back.
constexpr Entry Described(const char* criterion) {
  // All the criteria made here read the one description field, so a record has room for one such
  // text at a time.
  return {criterion, &SearchCriteria::description, true, false};
}

// The criteria that types 0 to 11 share.
std::vector<Entry> CommonCriteria(bool withHelpText) {
  std::vector<Entry> entries = {
      Typed("Name", &SearchCriteria::nameText),
      Typed("Modified By", &SearchCriteria::modifiedByText),
      Shown("Modified Since", &SearchCriteria::modifiedSinceText),
      Typed("Change History", &SearchCriteria::changeHistoryText),
  };
  // Images passes false, so looking up "Help Text" for that type finds nothing.
  if (withHelpText) entries.push_back(Typed("Help Text", &SearchCriteria::helpText));
  return entries;
}

std::vector<Entry> Append(std::vector<Entry> entries, std::initializer_list<Entry> more) {
  entries.insert(entries.end(), more);
  return entries;
}

std::vector<Entry> CriteriaOf(ObjectType objectType) {
  const Entry all = Described("All");
  // The chosen action shares listValue with the menu, field, message and notification types. They
  // do not collide, because a record belongs to one object type and no type's table uses the field
  // twice.
  const Entry action = Shown("Action", &SearchCriteria::listValue);
  switch (objectType) {
    case ObjectType::Forms:
      // Form Type uses description, as "All" does, rather than listValue; unlike "All" it is
      // written back when the focus leaves.
      return Append(CommonCriteria(true), {all, Described("Forms Containing Data"),
                                           Shown("Form Type", &SearchCriteria::description),
                                           Typed("Alias", &SearchCriteria::aliasText)});
    case ObjectType::ActiveLinks:
      return Append(CommonCriteria(true), {all, Described("Enabled"), Described("Disabled"), action,
                                           Typed("Field ID", &SearchCriteria::fieldIdText),
                                           Shown("Execute On", &SearchCriteria::executeOnText)});
    case ObjectType::Filters:
      // Execute On is spelled out because no helper makes this mix: a field of its own, read-only
      // and not written back. For active links the same criterion is written back.
      return Append(CommonCriteria(true),
                    {all,
                     Described("Enabled"),
                     Described("Disabled"),
                     action,
                     {"Execute On", &SearchCriteria::executeOnText, true, false}});
    case ObjectType::Escalations:
      return Append(CommonCriteria(true), {all, Described("Enabled"), Described("Disabled"),
                                           Described("Escalation Type"), action});
    case ObjectType::ActiveLinkGuides:
    case ObjectType::FilterGuides:
      return Append(CommonCriteria(true), {all, Described("Empty Guides")});
    case ObjectType::Applications:
    case ObjectType::PackingLists:
    case ObjectType::WebServices:
      return Append(CommonCriteria(true), {all});
    case ObjectType::Menus:
      return Append(CommonCriteria(true),
                    {all, Described("Unused Menus"), Described("Orphaned Menus"),
                     Shown("Menu Type", &SearchCriteria::listValue)});
    case ObjectType::Fields:
      return Append(CommonCriteria(true), {all, Typed("Field ID", &SearchCriteria::fieldIdText),
                                           Shown("Field Type", &SearchCriteria::listValue)});
    case ObjectType::Images:
      return Append(CommonCriteria(false),
                    {all, Typed("Image Type", &SearchCriteria::imageTypeText)});
    case ObjectType::Messages:
      return {all, Typed("Message Text", &SearchCriteria::messageText),
              Typed("Message Number", &SearchCriteria::messageNumberText),
              Shown("Message Type", &SearchCriteria::listValue)};
    case ObjectType::Notifications:
      return {all, Typed("Notification Text", &SearchCriteria::notificationText),
              Shown("Notification Type", &SearchCriteria::listValue)};
    default:
      // An empty table makes each lookup fail, so SQL Results and unknown types have no criterion
      // text and store nothing.
      return {};
  }
}

}  // namespace

std::optional<CriterionText> TextOfCriterion(ObjectType objectType, std::string_view criterion) {
  for (const Entry& entry : CriteriaOf(objectType)) {
    // The match is exact and case-sensitive: "name" does not find "Name". The result copies the
    // member pointer and flags, so nothing in it refers to the temporary table.
    if (criterion == entry.criterion)
      return CriterionText{entry.field, entry.readOnly, entry.stored};
  }
  return std::nullopt;
}

std::string AllDescription(ObjectType objectType) {
  if (!HasCriteria(objectType)) return {};
  // Tested ahead of the View By rule, so the text for forms is fixed whatever TypeOffersViewBy
  // answers.
  if (objectType == ObjectType::Forms) return "Display all forms";
  const std::string plural(PluralTypeName(objectType));
  // The types the View By restriction applies to say so.
  if (TypeOffersViewBy(objectType)) return "All " + plural + " based on \"View By\" settings";
  return "Display all " + plural;
}

SearchCriteria StartCriteria(ObjectType objectType, std::uint32_t now, const std::string& nowText) {
  SearchCriteria record;
  record.criterion = "All";
  // The first text of Images differs in case from the one the menu's "All" gives.
  record.description =
      objectType == ObjectType::Images ? "Display all images" : AllDescription(objectType);
  // The range test relies on the enumerators from Forms to Images being consecutive. Messages and
  // Notifications offer no Modified Since, so their time stays 0 and its text empty.
  if (objectType >= ObjectType::Forms && objectType <= ObjectType::Images) {
    record.modifiedSinceTime = now;
    record.modifiedSinceText = nowText;
  }
  return record;
}

void StoreSearchText(SearchCriteria& record, ObjectType objectType, const std::string& text) {
  const auto shown = TextOfCriterion(objectType, record.criterion);
  // For Forms under "Name", the text "abc" replaces nameText, and an empty text clears it. Under
  // "All" the text is dropped and description stays as it was.
  if (shown && shown->stored) record.*(shown->field) = text;
}

}  // namespace veltrane
