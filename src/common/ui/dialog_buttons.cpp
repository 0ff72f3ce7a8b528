/*
 * Lays out a dialog's foot as one row: the other buttons, a stretching gap, then the standard
 * pair. The overload taking captions makes the buttons and hands them to the other one, which does
 * the layout.
 */
#include "common/ui/dialog_buttons.h"

#include <wx/button.h>
#include <wx/sizer.h>

namespace veltrane {

wxSizer* CreateDialogButtons(wxWindow* dialog, const DialogButtonCaptions& captions,
                             std::initializer_list<wxWindow*> left) {
  auto* ok = captions.ok != nullptr ? new wxButton(dialog, wxID_OK, captions.ok) : nullptr;
  auto* cancel =
      captions.cancel != nullptr ? new wxButton(dialog, wxID_CANCEL, captions.cancel) : nullptr;
  return CreateDialogButtons(ok, cancel, left);
}

wxSizer* CreateDialogButtons(wxButton* affirmative, wxButton* cancel,
                             std::initializer_list<wxWindow*> left) {
  auto* standard = new wxStdDialogButtonSizer;
  if (affirmative != nullptr) {
    standard->SetAffirmativeButton(affirmative);
    affirmative->SetDefault();
  }
  if (cancel != nullptr) standard->SetCancelButton(cancel);
  // Realize arranges the buttons set so far in the platform's order, so it has to follow both Set
  // calls.
  standard->Realize();
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  for (wxWindow* button : left) {
    row->Add(button, wxSizerFlags().CentreVertical().Border(wxRIGHT, button->FromDIP(6)));
  }
  // Takes up the spare width, which keeps the standard pair at the right edge even when left is
  // empty.
  row->AddStretchSpacer();
  row->Add(standard, wxSizerFlags().CentreVertical());
  return row;
}

}  // namespace veltrane
