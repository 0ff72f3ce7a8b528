#pragma once
// What the HTML options dialog ("Form Documentation") shows and decides, apart from its
// widgets: its two lists of check rows with their help texts, which rows may change, the title
// edits, and the options its OK collects.

#include <string>
#include <vector>

#include "htmldoc/html_settings.h"

namespace veltrane {

/// One check row of the dialog.
struct OptionRow {
  std::string caption;
  std::string help;  ///< shown below the lists while the row is selected
  bool checked = false;
  bool greyed = false;  ///< shown grey; its check mark cannot change
};

/// The two lists of the dialog.
enum class OptionList { Objects, Layout };

class HtmlOptionsChoices {
 public:
  /// The rows as the dialog opens with settings (the loaded options, or the defaults when they
  /// could not be loaded); the nine object rows greyed when objectOptionsDisabled.
  HtmlOptionsChoices(const HtmlSettings& settings, bool objectOptionsDisabled);

  const std::vector<OptionRow>& Rows(OptionList list) const;
  /// Sets a row's check mark; false (nothing changes) for a greyed row or one that is not there.
  bool SetChecked(OptionList list, int row, bool checked);
  /// The help text of a row; empty for one that is not there.
  std::string HelpText(OptionList list, int row) const;

  std::string title;
  std::string subTitle;

  /// The options of the rows' check marks and the two texts as they stand.
  HtmlSettings Collect() const;

 private:
  std::vector<OptionRow> m_objects;
  std::vector<OptionRow> m_layout;
};

}  // namespace veltrane
