#pragma once
// The result lists of a server window: the list of each object type, its column headers and the
// texts its commands write.

#include <array>
#include <string>
#include <vector>

#include "serverwindow/object_types.h"

namespace veltrane {

class ListModel;
class TextMeasurer;

/// The control id of the result list of each type 0 to 15 (15: the list shown for the root).
int ResultListId(ObjectType objectType);

/// The column headers of types 0 to 13, column 0 first; none for SQL Results (the SQL command
/// makes its own) and the root's list.
const std::vector<std::string>& ResultListHeaders(ObjectType objectType);

/// The order in which the lists get their headers: 0 to 10, then 12, 13, 11.
inline constexpr ObjectType kHeaderOrder[kCriteriaTypeCount] = {ObjectType::Forms,
                                                                ObjectType::ActiveLinks,
                                                                ObjectType::Filters,
                                                                ObjectType::Escalations,
                                                                ObjectType::ActiveLinkGuides,
                                                                ObjectType::FilterGuides,
                                                                ObjectType::Applications,
                                                                ObjectType::PackingLists,
                                                                ObjectType::WebServices,
                                                                ObjectType::Menus,
                                                                ObjectType::Fields,
                                                                ObjectType::Messages,
                                                                ObjectType::Notifications,
                                                                ObjectType::Images};

/// The count pane after Remove: "%s: %d" with the plural name (also for SQL Results).
std::string RemainingRowsText(ObjectType objectType, int rowCount);

/// Convert to Date/Time of one cell: its leading decimal integer (0 when there is none) as an
/// unsigned 32-bit count of seconds, in the program's date format.
std::string CellAsDateTime(const std::string& cell);

/// The width a column gets from its measured content: 10 pixels more.
inline constexpr int kColumnWidthMargin = 10;

/// Sizes every column of a result list of the type to fit its content and caption, 10 pixels
/// more, and hides (width 0) every column the column preferences switch off; a column switched
/// on again shows again.
void ApplyColumnPreferences(ListModel& list, ObjectType objectType, const TextMeasurer& measure);

}  // namespace veltrane
