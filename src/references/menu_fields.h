#pragma once
// The fields that use a character menu: fields whose own definition names it ("HardCode") and
// fields that an active link's Change Field action attaches it to (the active link's name).

#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "references/analysis_rows.h"

namespace veltrane {

/// The list's columns: "Field", "Field ID", "Form", "Method/Workflow".
std::vector<std::string> MenuFieldsColumns();

/// The statement of the fields whose definition names the menu (field id, field name, form).
std::string MenuFieldsDefinitionStatement(const std::string& menuName);
/// The statement of the fields an active link sets to the menu (field id, field name, form,
/// active link).
std::string MenuFieldsWorkflowStatement(const std::string& menuName);

/// What the search found.
struct MenuFieldsResult {
  AnalysisEnd end = AnalysisEnd::Done;
  AnalysisRows found;  ///< in list order: the workflow rows first, each pass reversed
};

/// Runs the two passes, each under a progress window when its statement returned rows (range 0
/// to the row count). A statement the server refuses shows the "Status List" dialog and adds
/// nothing; the other pass still runs. Stop in the first pass skips the second; Cancel ends the
/// search with nothing to show.
MenuFieldsResult FindMenuFields(const arapi::ARControlStruct& control, const std::string& menuName);

}  // namespace veltrane
