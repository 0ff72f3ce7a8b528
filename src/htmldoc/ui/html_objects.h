#pragma once
// "Form Documentation": the options of an HTML export, confirmed before every export. It opens
// with the saved options (or the defaults), shows each row's help below the lists, and OK gives
// the options it holds, which AskHtmlOptions saves.

#include <wx/textctrl.h>

#include <optional>

#include "common/ui/bdialog.h"
#include "htmldoc/html_options_choices.h"
#include "htmldoc/html_settings.h"

class wxStaticText;

namespace veltrane {

class OptionCheckList;

class HTMLObjects : public CBDialog {
 public:
  /// The dialog with the saved options; the nine object rows greyed when objectOptionsDisabled
  /// (the single-kind exports).
  HTMLObjects(wxWindow* parent, bool objectOptionsDisabled);

  /// The options as the dialog holds them (check marks and the two edits).
  HtmlSettings Collected() const;
  HtmlOptionsChoices& Choices() { return m_choices; }

  OptionCheckList* objectList = nullptr;  ///< 50478
  OptionCheckList* layoutList = nullptr;  ///< 50480
  wxStaticText* helpText = nullptr;       ///< 50482
  wxTextCtrl* titleEdit = nullptr;        ///< 50470
  wxTextCtrl* subTitleEdit = nullptr;     ///< 50473

 private:
  void CreateControls();
  void ShowHelp(const std::string& text);

  HtmlOptionsChoices m_choices;
};

/// Runs the dialog: after OK the options are saved in "htmloptions.dat" (a failure to save is
/// shown, and the export goes on with them) and returned; none when it was cancelled.
std::optional<HtmlSettings> AskHtmlOptions(bool objectOptionsDisabled);

}  // namespace veltrane
