#pragma once
// Definition (.def) files: the server writes the definitions of a list of objects in its own
// format (ARExport); the program saves that text with CR LF line ends, UTF-8 as the server
// gives it. The file is replaced only once the whole text is there: an export that yields
// nothing leaves the chosen file as it was.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arvocab/ar_types.h"

namespace veltrane {

class ListModel;

/// One object to export: its type code (Form 1, Filter 5, Active Link 6, Menu 8, Escalation 9,
/// Container 12, Image 17), its name, and the type's text as lists show it ("Form").
struct DefinitionItem {
  std::uint32_t type = 0;
  std::string name;
  std::string typeText;
};

/// The rows of the Export to Definition File dialog: object type texts and names, side by
/// side.
struct DefinitionPairs {
  std::vector<std::string> objectTypes;
  std::vector<std::string> objectNames;

  void Add(std::string type, std::string name);
  std::size_t Size() const { return objectNames.size(); }
};

/// The type code of a type text ("Form", "Filter", "Active Link", "Menu", "Escalation",
/// "Container", "Image"), compared exactly; no value for any other text.
std::optional<std::uint32_t> DefinitionTypeCode(std::string_view typeText);

/// The type text of a type code; empty for a code without one.
std::string_view DefinitionTypeText(std::uint32_t type);

/// The most characters of an object name in an export item.
inline constexpr std::size_t kDefinitionNameCharacters = 254;

/// The items of every row of a list of (type text, name) rows, in seven passes: all forms first,
/// then active links, images, filters, escalations, menus and containers, each in list order.
/// Rows of any other type text are left out.
std::vector<DefinitionItem> DefinitionItemsOfList(const ListModel& list);

/// One item per selected row of a list, in list order: the type code given, column 0 the name.
std::vector<DefinitionItem> SelectedDefinitionItems(const ListModel& list, std::uint32_t type);

/// What the server exported of a list of items.
struct ExportedDefinitions {
  std::string text;  ///< the definition text to write; empty when nothing was exported
  int exported = 0;  ///< the items in text
  int calls = 0;     ///< export calls made
  /// The items that could not be exported, each as "Form \"name\": reason".
  std::vector<std::string> failures;
};

/// Asks the server for the definitions of the items in one call. When that fails, finds out
/// which items the server cannot export (one call each) and exports the others in one more
/// call, so that one missing object does not lose the rest. A name longer than 254 characters
/// is refused (never cut) and counts among the failures.
ExportedDefinitions ExportDefinitionItems(arapi::ARControlStruct control,
                                          const std::vector<DefinitionItem>& items);

/// The server's text as the file holds it: each line feed written as CR LF (a CR LF stays).
std::string DefinitionFileText(const std::string& serverText);

/// The message after an export that wrote some objects but not all: how many were written to
/// path, and which failed.
std::string PartlyExportedText(const std::string& path, const ExportedDefinitions& exported);

/// The message after an export that wrote nothing: why, and that path was left as it was.
std::string NothingExportedText(const std::string& path, const ExportedDefinitions& exported);

/// Exports the objects of a list of (type text, name) rows, every row, into a .def file the
/// person chooses (the Save dialog offers fileName). An empty list says "No items to export.";
/// a cancelled dialog ends silently. "Export complete." and the file only when every object was
/// written. The dialog starts in the folder used last.
void ExportDefinitions(const ListModel& list, const std::string& fileName,
                       arapi::ARControlStruct control);

/// The same for the selected rows of a list, all of the one type code, column 0 the name.
void ExportSelectedDefinitions(const ListModel& list, const std::string& fileName,
                               std::uint32_t typeCode, arapi::ARControlStruct control);

}  // namespace veltrane
