#pragma once
// The workflow of a guide: the active links (or filters) the guide holds, in the guide's
// order, and those that call it through a Call Guide action, by name.

#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "references/analysis_rows.h"

namespace veltrane {

/// The columns of both lists: "Filter" for a filter guide, else "Active Link", then "Order",
/// "Enabled", "Modified", "Last Changed By".
std::vector<std::string> GuideWorkflowColumns(bool filterGuide);

/// How a header click sorts those columns (SortKind): "Order" as an integer, "Modified" as a
/// time, the others as text.
std::vector<int> GuideWorkflowSortKinds();

/// The statement that finds the guide's container id.
std::string GuideIdStatement(const std::string& guideName);
/// The statement of the workflow in the guide of that container id, in the guide's order.
std::string WorkflowInGuideStatement(bool filterGuide, const std::string& containerId);
/// The statement of the workflow that calls the guide, by name.
std::string WorkflowCallingGuideStatement(bool filterGuide, const std::string& guideName);

/// Both lists of a guide.
struct GuideWorkflow {
  AnalysisRows inGuide;  ///< what could not be read is kept here for both lists
  AnalysisRows calling;
};

/// Reads both lists without the "Status List" dialog: what the server refuses is named in
/// inGuide.unreadable. A guide the server does not hold leaves both lists empty.
GuideWorkflow LoadGuideWorkflow(const arapi::ARControlStruct& control, bool filterGuide,
                                const std::string& guideName);

}  // namespace veltrane
