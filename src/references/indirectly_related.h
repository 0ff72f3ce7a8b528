#pragma once
// Every object of a server that refers to a form: workflow whose Push Fields or Set Fields
// assignments name it, active links that open a window on it, join forms built on it, table
// fields that read it, and the objects attached to it. Sixteen stages under the progress
// window; an object found by several stages is listed once, with what its first stage found.

#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "references/analysis_rows.h"

namespace veltrane {

/// The list's columns: "Reference Type", "Object Type", "Object Name", "Object Form", "Object
/// Help Text".
std::vector<std::string> FormReferencesColumns();

/// One stage: its progress text, what it reads (for a person: "the table fields"), its
/// statement, and what its rows are.
struct ReferenceStage {
  std::string progressText;
  std::string what;
  std::string statement;
  std::string objectType;
  std::string referenceType;
  int nameColumn = 0;
  int formColumn = -1;  ///< -1: the searched form itself
  int helpColumn = 1;
};

/// The sixteen stages for the form, in their order. The assignment stages find the form's name
/// anywhere in the stored assignment text, its own "%" and "_" matching only themselves.
std::vector<ReferenceStage> IndirectlyRelatedStages(const std::string& formName);

/// What the search found.
struct FormReferencesResult {
  AnalysisEnd end = AnalysisEnd::Done;
  int stoppedStage = 0;  ///< for Stopped: the stage (1 to 16) during which Stop was pressed
  AnalysisRows found;    ///< the kept rows in list order (the last kept row first)
};

/// Runs the stages under a progress window titled "Progress" (range 0 to 17, the stage number
/// + 1 as each row is read). A statement the server refuses shows the "Status List" dialog and
/// what its stage reads goes to unreadable. Cancel ends at once (the caller keeps its
/// list); Stop keeps the rows read so far and runs no later stage.
FormReferencesResult SearchFormReferences(const arapi::ARControlStruct& control,
                                          const std::string& formName);

/// The line the window shows after Stop: at which stage the search stopped; empty otherwise.
std::string StoppedSearchText(const FormReferencesResult& result);

}  // namespace veltrane
