#pragma once
// The checks a search makes before its loader runs.

#include <string>
#include <string_view>

#include "common/object_type.h"

namespace veltrane {

/// One search as the search bar reads it.
struct SearchRequest {
  ObjectType objectType = ObjectType::Forms;
  std::string criterion;  ///< the criterion box
  std::string text;       ///< the search text box
};

/// Why a search does not run.
enum class SearchRefusal { None, NothingToSearchFor, NoViewByForm };

/// The message of a refusal ("Nothing to search for.", "You must choose a form to "View By".");
/// empty for None.
std::string_view RefusalText(SearchRefusal refusal);

/// Whether a search of the type by the criterion honours the View By restriction, and so is
/// refused while the check box is checked and no form is chosen.
bool SearchChecksViewBy(ObjectType objectType, std::string_view criterion);

/// The checks in their order: an empty text (but for "Execute On"), then View By.
SearchRefusal CheckSearch(const SearchRequest& request, bool viewByChecked,
                          const std::string& activeViewByClause);

/// Whether the columns are sized and the count pane written after the refusal all the same: a
/// View By refusal of the Modified Since searches of filters, escalations and both guide kinds,
/// whose check belongs to their date step.
bool RefusalKeepsCount(const SearchRequest& request, SearchRefusal refusal);

}  // namespace veltrane
