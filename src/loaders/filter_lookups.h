#pragma once
// What the filter list needs beyond its statement's cells: the primary form, the action types
// and the readable Run If, and the completion of a statement row into the list's record.

#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "loaders/filter_loaders.h"
#include "loaders/loader_skeleton.h"
#include "loaders/workflow_lookups.h"

namespace veltrane {

/// The name of the form at mapping position 0 of the filter with the id (decimal text); empty
/// when there is none or the statement failed (silently).
std::string GetFilterPrimaryForm(arapi::ARControlStruct control, arapi::ARStatusList status,
                                 const std::string& filterId);

/// Completes the rows of one search into records. Each readable qualification is read once for
/// the whole search; the primary forms and the action types of every filter at once when the
/// search lists most of them, else of a block of rows in one call each (Prepare), and only as
/// far as their columns show.
class FilterCompletion {
 public:
  explicit FilterCompletion(const LoaderTarget& target);

  void Prepare(const std::vector<SqlRow>& rows) { m_lookups.Prepare(rows); }
  /// Completes the row into the record, whose texts' room serves again.
  void Complete(const SqlRow& row, CFilter& record);
  /// The filters completed whose actions could not be read (their action cells are empty).
  int UnreadObjects() const { return m_lookups.UnreadObjects(); }

 private:
  ShownColumns m_shown;
  WorkflowLookups m_lookups;
  std::string m_room;  // for a cell that holds no text
};

}  // namespace veltrane
