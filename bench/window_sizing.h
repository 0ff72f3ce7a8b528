#pragma once
// What a server window does with a list once a search has filled it: the column preferences
// applied and each shown column sized to its texts. The rows of a search take their sorted
// places when first read, so a search is timed until its list has been sized.
// Widths are measured as a list control measures them, with a fixed advance per letter.

#include <string_view>

#include "common/list/list_helpers.h"
#include "common/list/list_model.h"
#include "serverwindow/object_types.h"
#include "serverwindow/result_columns.h"

namespace bench {

class LetterMeasurer : public veltrane::TextMeasurer {
 public:
  int CellWidth(int, std::string_view text) const override {
    return 7 * static_cast<int>(text.size()) + 12;
  }
  int HeaderWidth(int, std::string_view caption) const override {
    return 7 * static_cast<int>(caption.size()) + 16;
  }
};

/// Sizes list's columns as the server window does after a search of objectType.
inline void SizeAsTheWindowDoes(veltrane::ListModel& list, veltrane::ObjectType objectType) {
  veltrane::ApplyColumnPreferences(list, objectType, LetterMeasurer());
}

}  // namespace bench
