/*
 * Turns parts of workflow definitions into the short texts and HTML markup that object pages show.
 * The two action functions reduce their input to a run of type codes and share NumberedLines,
 * differing in the function that names a code. GetFieldName is the one that queries the server
 * here: it runs two statements through FirstCell, the second built from the answer to the first.
 */
#include "htmldoc/workflow_texts.h"

#include <array>
#include <string_view>
#include <vector>

#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "common/ar/sql_text.h"
#include "loaders/active_link_code_texts.h"
#include "loaders/group_list_cache.h"

namespace veltrane {
namespace {

// The position is the filter action type, so the order must not change. Active links number their
// actions differently: 4 is "Set Fields" here but "Message" there, so the two tables cannot stand
// in for each other.
constexpr std::array<std::string_view, 13> kFilterActionLines = {
    "",           "Notify",      "Message",     "Log to File",
    "Set Fields", "Run Process", "Push Fields", "Direct SQL",
    "Goto",       "Call Guide",  "Exit Guide",  "Go To Guide Label",
    "Service"};

// The numbered lines of a list of action types, each line named by lineOf (empty: no line).
template <class LineOf>
HtmlMarkup NumberedLines(std::span<const std::uint32_t> types, LineOf lineOf) {
  HtmlMarkup markup;
  int number = 1;
  for (const std::uint32_t type : types) {
    const std::string_view line = lineOf(type);
    if (!line.empty()) {
      // Tests the markup, not the number, so a list that starts with an unnamed type gets no
      // leading break. Filter types 1, 99, 4 give "1) Notify" and "3) Set Fields".
      if (!markup.text.empty()) markup.text += "<br />";
      markup.text += std::to_string(number) + ") " + EscapeHtml(line);
    }
    ++number;
  }
  return markup;
}

std::string FirstCell(const std::string& sql, const arapi::ARControlStruct& control) {
  arapi::ARValueListList rows;
  RunSQL(sql, &rows, control, arapi::ARStatusList{}, false);
  // The cell is taken into a string of its own before the rows are freed; no rows give an empty
  // text.
  std::string cell = rows.numItems() > 0 ? GetSQLText(0, 0, rows) : std::string();
  arapi::FreeARValueListList(&rows);
  return cell;
}

}  // namespace

std::string PermissionsText(const arapi::ARPermissionList& permissions,
                            const arapi::ARGroupInfoList& groups) {
  return GroupPermissionsText(permissions, groups, " (Visible)", " (Hidden)");
}

std::string GroupNamesText(const arapi::ARInternalIdList& groupIds,
                           const arapi::ARGroupInfoList& groups) {
  return PermittedGroupNames(groupIds, groups);
}

HtmlMarkup ActiveLinkActionsText(const arapi::ARActiveLinkActionList& actions) {
  std::vector<std::uint32_t> types;
  types.reserve(actions.actionList.size());
  for (const arapi::ARActiveLinkActionStruct& action : actions.actionList) {
    types.push_back(action.action);
  }
  return NumberedLines(types, ActiveLinkActionTypeName);
}

HtmlMarkup FilterActionsText(std::span<const std::uint32_t> actionTypes) {
  return NumberedLines(actionTypes, [](std::uint32_t type) {
    // Type 0 meets the table's empty entry and 13 or above fails the bound; both make
    // NumberedLines skip the line.
    return type < kFilterActionLines.size() ? kFilterActionLines[type] : std::string_view();
  });
}

std::string GetFieldName(std::int32_t fieldId, const std::string& formName,
                         arapi::ARControlStruct control, arapi::ARStatusList) {
  if (formName.empty()) return {};
  const std::string formId = FirstCell(
      "SELECT schemaId FROM arschema WHERE name = '" + SqlQuoted(formName) + "'", control);
  // The id goes into the next statement as a number, so it must be one.
  if (formId.empty() || formId.find_first_not_of("0123456789") != std::string::npos) return {};
  return FirstCell("SELECT fieldName FROM field WHERE fieldId = " + std::to_string(fieldId) +
                       " AND schemaId = " + formId,
                   control);
}

}  // namespace veltrane
