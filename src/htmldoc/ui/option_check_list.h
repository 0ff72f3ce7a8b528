#pragma once
// A list of check rows of the HTML options dialog: one row per option with its check box, greyed
// rows shown grey and kept as they are, and the selected row's help text told to the dialog.

#include <wx/listctrl.h>

#include <functional>
#include <string>

#include "htmldoc/html_options_choices.h"

namespace veltrane {

class OptionCheckList : public wxListCtrl {
 public:
  /// Shows the rows of one of choices' lists; choices must outlive the control.
  OptionCheckList(wxWindow* parent, wxWindowID id, HtmlOptionsChoices& choices, OptionList list);

  /// Called with the help text of a row when it becomes selected.
  void OnHelp(std::function<void(const std::string&)> show) { m_showHelp = std::move(show); }

  /// Writes the rows' captions, check marks and colours again from the choices.
  void ShowRows();

 private:
  void OnCheck(wxListEvent& event);
  void OnSelected(wxListEvent& event);

  HtmlOptionsChoices& m_choices;
  OptionList m_list;
  std::function<void(const std::string&)> m_showHelp;
};

}  // namespace veltrane
