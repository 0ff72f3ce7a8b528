/*
 * Describes the result lists by object type and prepares their columns for display. List ids and
 * headers come from tables indexed by type number, guarded by IsObjectType so that another type
 * yields 0 or no headers. The column step works on a list that already has its columns and
 * content, because it measures them to find the widths.
 */
#include "serverwindow/result_columns.h"

#include <cstdint>

#include "common/list/list_helpers.h"
#include "common/list/list_model.h"
#include "common/list/list_sorting.h"
#include "common/texts/time_texts.h"
#include "resources/ids.h"
#include "serverwindow/column_preferences.h"

namespace veltrane {

// One id per type number, 0 to 15, so the entries must stay in that order; the last is the root's
// list.
int ResultListId(ObjectType objectType) {
  static constexpr std::array<int, kResultListCount> ids = {
      ids::kFormsList,           ids::kActiveLinksList,      ids::kFiltersList,
      ids::kEscalationsList,     ids::kActiveLinkGuidesList, ids::kFilterGuidesList,
      ids::kApplicationsList,    ids::kPackingListsList,     ids::kWebServicesList,
      ids::kMenusList,           ids::kFieldsList,           ids::kImagesList,
      ids::kMessagesList,        ids::kNotificationsList,    ids::kSqlResultsList,
      ids::kServerStatisticsList};
  return IsObjectType(objectType) ? ids[static_cast<std::size_t>(TypeNumber(objectType))] : 0;
}

// The position of a column matters beyond display: SelectedFormsCondition reads a form's ID from
// column 1, and SelectedDefinitionPairs takes the name from column 0, or from column 1 for
// Messages and Notifications. Inserting a column ahead of these means changing those functions as
// well. The tables are static because the result is a reference.
const std::vector<std::string>& ResultListHeaders(ObjectType objectType) {
  static const std::array<std::vector<std::string>, kResultListCount> headers = {{
      {"Form", "ID", "Type", "Modified", "Modified By", "Fields", "Views", "Permissions",
       "Help Text"},
      {"Active Link", "Order", "Enabled", "Primary Form", "Modified", "Modified By", "Button",
       "Field", "Execute On", "If Actions", "Else Actions", "Run If", "Permissions", "Help Text"},
      {"Filter", "Order", "Enabled", "Primary Form", "Modified", "Modified By", "Execute On",
       "If Actions", "Else Actions", "Run If", "Help Text"},
      {"Escalation", "Enabled", "Primary Form", "Modified", "Modified By", "Time/Interval",
       "Time Criteria", "If Actions", "Else Actions", "Run If", "Help Text"},
      {"Active Link Guide", "Label", "Primary Form", "Modified", "Modified By", "Description",
       "Permissions", "Help Text"},
      {"Filter Guide", "Label", "Primary Form", "Modified", "Modified By", "Description",
       "Help Text"},
      {"Application", "Label", "Modified", "Modified By", "Description", "Permissions",
       "Help Text"},
      {"Packing List", "Label", "Modified", "Modified By", "Description", "Permissions",
       "Help Text"},
      {"Web Service", "Label", "Modified", "Modified By", "Description", "Permissions",
       "Help Text"},
      {"Menu", "Type", "Refresh On", "Modified", "Modified By", "Help Text"},
      {"Field", "ID", "Type", "Entry Mode", "QBE Match", "Max Length", "Menu", "Form", "Modified",
       "Modified By", "Permissions", "Help Text"},
      {"Image", "Image Type", "Description", "Modified", "Modified By"},
      {"Workflow Type", "Workflow Name", "Form", "Number", "Type", "Message Test", "Prompt Bar"},
      {"Workflow Type", "Workflow Name", "Enabled", "Form", "Mechanism", "User Name",
       "Notification Text"},
      {},
      {},
  }};
  // Gives types outside the table something lasting to refer to.
  static const std::vector<std::string> none;
  if (!IsObjectType(objectType)) return none;
  return headers[TypeNumber(objectType)];
}

// Writes a single count for every type, so SQL Results reads "SQL Results: 5" here, where
// CountPaneText would also give the number of matches.
std::string RemainingRowsText(ObjectType objectType, int rowCount) {
  return std::string(PluralTypeName(objectType)) + ": " + std::to_string(rowCount);
}

// A cell of "-1" is read as 4294967295, and a cell without a leading number as 0.
std::string CellAsDateTime(const std::string& cell) {
  // A negative number stands for the unsigned count with the same low 32 bits.
  return FormatTimestamp(false, static_cast<std::uint32_t>(LeadingInteger(cell)));
}

void ApplyColumnPreferences(ListModel& list, ObjectType objectType, const TextMeasurer& measure) {
  // Lives until the function returns, so all column changes below fall within one batch.
  ListModel::Batch batch(list);
  // Measured once, before the loop hides or resizes anything. The loop relies on one width per
  // column, as it indexes without a bounds check.
  const std::vector<int> widths = FitWidths(list, measure);
  for (int column = 0; column < list.ColumnCount(); ++column) {
    // Set in both directions, not only to hide, so a column switched on again in the preferences
    // reappears. IsColumnVisible answers with a number, 0 meaning hidden.
    list.SetColumnHidden(column, IsColumnVisible(objectType, column) == 0);
    list.SetColumnWidth(column, widths[static_cast<std::size_t>(column)] + kColumnWidthMargin);
  }
}

}  // namespace veltrane
