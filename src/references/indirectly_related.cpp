/*
 * Builds a table of stages and runs it against the server. The fixed texts of a stage come from
 * two local arrays, and its statement from the form reference searches or the directly related
 * statements, joined by index. The search runs the stages in order under one progress window and
 * passes their rows to a collector that drops repeated objects, so an earlier stage decides what
 * an object's row says. Stop and Cancel are looked at before each row and after each stage, and
 * Cancel discards the rows.
 */
#include "references/indirectly_related.h"

#include <iterator>
#include <memory>
#include <set>
#include <utility>

#include "common/ar/sql_cells.h"
#include "common/operation_flags.h"
#include "common/ui_port.h"
#include "details/form_references.h"
#include "references/directly_related.h"

namespace veltrane {
namespace {

// Nine referring stages plus seven attached ones; it also sets the progress range and the total
// named in the stop text, so it must change with the arrays.
constexpr int kStageCount = 16;

// Stages 1 to 9 read what the form window's cross reference page reads, in its order; they name
// their references in their own words. Each also says what it reads, for the note on what could
// not be read.
struct ReferringStage {
  const char* progressText;
  const char* what;
  const char* objectType;
  const char* referenceType;
  // Result column of the help text; it belongs to the statement at the same index, so both must
  // change together.
  int helpColumn;
};
constexpr ReferringStage kReferringStages[] = {
    {"Searching Active Link Push Field Actions.....", "the active links' Push Fields actions",
     "Active Link", "Push Fields Action", 2},
    {"Searching Filter Push Field Actions.....", "the filters' Push Fields actions", "Filter",
     "Push Fields Action", 2},
    {"Searching Escalation Push Field Actions.....", "the escalations' Push Fields actions",
     "Escalation", "Action - Push Fields", 2},
    {"Searching Active Link Set Field Actions.....", "the active links' Set Fields actions",
     "Active Link", "Action - Set Fields", 2},
    {"Searching Filter Set Field Actions.....", "the filters' Set Fields actions", "Filter",
     "Action - Set Fields", 2},
    {"Searching Escalation Set Field Actions.....", "the escalations' Set Fields actions",
     "Escalation", "Action - Set Fields", 2},
    {"Searching Open Window Actions.....", "the active links' Open Window actions", "Active Link",
     "Action - Open Window", 2},
    {"Searching Join Form Mappings.....", "the join forms", "Join Form", "Join Form", 1},
    {"Searching Table Fields.....", "the table fields", "Table Field", "Table Field", 1},
};

// Stages 10 to 16 are the directly related statements.
struct AttachedStage {
  const char* progressText;
  const char* what;
  const char* referenceType;
};
// Entry i describes statement i of DirectlyRelatedStatements, so reordering one side alone would
// put wrong labels on rows.
constexpr AttachedStage kAttachedStages[] = {
    {"Searching Active Links.....", "the active links of the form", "Directly Related Workflow"},
    {"Searching Filters.....", "the filters of the form", "Directly Related Workflow"},
    {"Searching Escalations.....", "the escalations of the form", "Directly Related Workflow"},
    {"Searching Active Link Guides.....", "the active link guides of the form",
     "Directly Related Workflow"},
    {"Searching Filter Guides.....", "the filter guides of the form", "Directly Related Workflow"},
    {"Searching Menus.....", "the search menus on the form", "Menu"},
    {"Searching Fields.....", "the fields of the form", "Field"},
};

// The rows collected while the stages run, each object (type and name) once.
class Collected {
 public:
  // The key leaves out the reference type: a filter found for Push Fields in stage 2 is not added
  // again by Set Fields in stage 5. The key is copied before the row is moved.
  void Add(std::vector<std::string> row) {
    // row: reference type, object type, object name, object form, help text.
    if (m_seen.emplace(row[1], row[2]).second) m_rows.push_back(std::move(row));
  }
  // Moves the rows out last first, so rows added as A, B, C come back as C, B, A; the collector is
  // spent afterwards.
  std::vector<std::vector<std::string>> TakeInListOrder() {
    return {std::make_move_iterator(m_rows.rbegin()), std::make_move_iterator(m_rows.rend())};
  }

 private:
  std::set<std::pair<std::string, std::string>> m_seen;
  std::vector<std::vector<std::string>> m_rows;
};

}  // namespace

std::vector<std::string> FormReferencesColumns() {
  return {"Reference Type", "Object Type", "Object Name", "Object Form", "Object Help Text"};
}

std::vector<ReferenceStage> IndirectlyRelatedStages(const std::string& formName) {
  std::vector<ReferenceStage> stages;
  stages.reserve(kStageCount);
  const std::vector<FormReferenceSearch> searches = FormReferenceSearches(formName);
  for (std::size_t i = 0; i < std::size(kReferringStages) && i < searches.size(); ++i) {
    const ReferringStage& stage = kReferringStages[i];
    stages.push_back({stage.progressText, stage.what, searches[i].statement, stage.objectType,
                      stage.referenceType, searches[i].nameColumn, searches[i].formColumn,
                      stage.helpColumn});
  }
  const std::vector<RelatedStatement> attached = DirectlyRelatedStatements(formName);
  for (std::size_t i = 0; i < std::size(kAttachedStages) && i < attached.size(); ++i) {
    // Name in column 0, help text in column 1, and -1 because these rows take the searched form's
    // own name as their form.
    stages.push_back({kAttachedStages[i].progressText, kAttachedStages[i].what,
                      attached[i].statement, attached[i].kindText, kAttachedStages[i].referenceType,
                      0, -1, 1});
  }
  return stages;
}

FormReferencesResult SearchFormReferences(const arapi::ARControlStruct& control,
                                          const std::string& formName) {
  SetStopFlag(0);
  SetCancelFlag(0);
  FormReferencesResult result;
  const std::vector<ReferenceStage> stages = IndirectlyRelatedStages(formName);
  Collected collected;
  std::unique_ptr<Progress> progress = CurrentUi().BeginProgress("Progress");
  progress->SetRange(0, kStageCount + 1, 1);
  progress->SetText(stages.front().progressText);
  progress->SetPos(1);
  progress->PumpMessages();
  for (int number = 1; number <= static_cast<int>(stages.size()); ++number) {
    const ReferenceStage& stage = stages[static_cast<std::size_t>(number - 1)];
    progress->SetText(stage.progressText);
    progress->PumpMessages();
    const auto rows =
        RunAnalysisStatement(control, stage.statement, true, stage.what, result.found.unreadable);
    // A refused statement counts as zero rows, so the search goes on with the next stage.
    const int count = rows ? static_cast<int>(rows->numItems()) : 0;
    for (int row = 0; row < count && !progress->Cancelled() && !progress->Stopped(); ++row) {
      collected.Add({stage.referenceType, stage.objectType,
                     GetSQLText(row, stage.nameColumn, *rows),
                     stage.formColumn < 0 ? formName : GetSQLText(row, stage.formColumn, *rows),
                     GetSQLText(row, stage.helpColumn, *rows)});
      // Rows of stage 3 put the bar at 4; a stage without rows leaves it where it was.
      progress->SetPos(number + 1);
      progress->PumpMessages();
    }
    // Tested before Stop, so Cancel wins if both are set; found.rows is still empty here because
    // the collector is not emptied until the end.
    if (progress->Cancelled()) {
      SetCancelFlag(1);
      result.end = AnalysisEnd::Cancelled;
      return result;
    }
    if (progress->Stopped()) {
      SetStopFlag(1);
      result.end = AnalysisEnd::Stopped;
      result.stoppedStage = number;
      break;
    }
  }
  // Reached after the last stage and after Stop, so a stopped search returns the rows gathered up
  // to then.
  result.found.rows = collected.TakeInListOrder();
  return result;
}

std::string StoppedSearchText(const FormReferencesResult& result) {
  if (result.end != AnalysisEnd::Stopped) return {};
  return "The search was stopped at stage " + std::to_string(result.stoppedStage) + " of " +
         std::to_string(kStageCount) + "; the later stages did not run.";
}

}  // namespace veltrane
