/*
 * Supplies the texts a server window shows for its object types and maps tree texts back to types.
 * The plural names are looked up by type number, and the pane texts are built on them; a type
 * without a name yields an empty text, not a bare number. Tree texts are matched against
 * kObjectTreeItems instead, whose wording and order differ in places.
 */
#include "serverwindow/object_types.h"

#include <array>

namespace veltrane {
namespace {

// Indexed by type number, so the order must follow the numbers 0 to 14. "Fields" precedes "Images"
// here as in the tree, though their pictures are numbered 12 and 11.
constexpr std::array<std::string_view, 15> kPluralNames = {
    "Forms",         "Active Links", "Filters",       "Escalations",   "Active Link Guides",
    "Filter Guides", "Applications", "Packing Lists", "Web Services",  "Menus",
    "Fields",        "Images",       "Messages",      "Notifications", "SQL Results"};

}  // namespace

std::string_view PluralTypeName(ObjectType objectType) {
  const int number = TypeNumber(objectType);
  if (number < 0 || number >= static_cast<int>(kPluralNames.size())) return {};
  return kPluralNames[static_cast<std::size_t>(number)];
}

bool TypeOffersViewBy(ObjectType objectType) {
  switch (objectType) {
    case ObjectType::ActiveLinks:
    case ObjectType::Filters:
    case ObjectType::Escalations:
    case ObjectType::ActiveLinkGuides:
    case ObjectType::FilterGuides:
    case ObjectType::Fields:
    case ObjectType::Messages:
    case ObjectType::Notifications:
      return true;
    default:
      return false;
  }
}

// The tree's own wording counts: "SQL" finds SqlResults, while the plural name "SQL Results" finds
// nothing.
ObjectType TypeOfTreeText(std::string_view text) {
  for (const TreeItem& item : kObjectTreeItems) {
    if (text == item.text) return item.objectType;
  }
  return ObjectType::None;
}

std::optional<ObjectType> CriteriaTypeOfTreeText(std::string_view text) {
  const ObjectType type = TypeOfTreeText(text);
  // Both the "SQL" item and the None of an unmatched text are left for HasCriteria to turn away.
  if (HasCriteria(type)) return type;
  return std::nullopt;
}

std::string RootText(const std::string& serverName) {
  // Counts letters, not bytes: a UTF-8 continuation byte does not start a letter.
  int letters = 0;
  for (std::size_t i = 0; i < serverName.size(); ++i) {
    const bool starts = (static_cast<unsigned char>(serverName[i]) & 0xC0) != 0x80;
    // Cuts where the 65th letter starts, so a multi-byte letter is never split: of 65 two-byte
    // letters the first 128 bytes remain. A name of 64 letters or fewer is returned whole.
    if (starts && ++letters > kRootTextLength) return serverName.substr(0, i);
  }
  return serverName;
}

std::string CountPaneText(ObjectType objectType, int rowCount, int sqlMatchCount) {
  // Handled ahead of the HasCriteria test, which covers only types 0 to 13 and would leave this
  // pane empty.
  if (objectType == ObjectType::SqlResults) {
    return "SQL Results: Displaying " + std::to_string(rowCount) + " of " +
           std::to_string(sqlMatchCount);
  }
  if (!HasCriteria(objectType)) return {};
  return std::string(PluralTypeName(objectType)) + ": " + std::to_string(rowCount);
}

std::string UncheckedPaneText(ObjectType objectType, int rowCount, int uncheckedRows) {
  const std::string_view name = PluralTypeName(objectType);
  if (name.empty()) return {};
  return std::string(name) + ": " + std::to_string(rowCount) + " (" +
         std::to_string(uncheckedRows) + " could not be checked)";
}

std::string WithUnreadObjects(std::string paneText, int unreadObjects) {
  // An empty pane text stays empty, so the note never appears without a type name and count before
  // it.
  if (unreadObjects <= 0 || paneText.empty()) return paneText;
  return paneText + " (" + std::to_string(unreadObjects) + " could not be read)";
}

std::string FailedSearchPaneText(ObjectType objectType) {
  const std::string_view name = PluralTypeName(objectType);
  if (name.empty()) return {};
  return std::string(name) + ": search failed";
}

}  // namespace veltrane
