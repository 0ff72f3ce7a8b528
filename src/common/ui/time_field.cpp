/*
 * A text control that holds a time of day as plain text. Parsing, formatting and stepping are done
 * by free functions on the whole string; the class carries the text to and from them and keeps the
 * caret in place.
 */
#include "common/ui/time_field.h"

#include <wx/settings.h>

#include "common/ui/wx_string.h"

namespace veltrane {

TimeField::TimeField(wxWindow* parent, wxWindowID id)
    : wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize) {
  SetHint("HH:mm:ss");
  SetMinSize(wxSize(GetSizeFromTextSize(GetTextExtent("88:88:88 ")).x, -1));
  Bind(wxEVT_KEY_DOWN, &TimeField::OnKeyDown, this);
}

std::optional<TimeOfDay> TimeField::Time() const { return ParseTimeFieldText(FromWx(GetValue())); }

void TimeField::SetMoment(std::int64_t seconds) { ChangeValue(ToWx(TimeFieldText(seconds))); }

void TimeField::MarkRefused(bool refused) {
  SetForegroundColour(refused ? wxColour(192, 0, 0)
                              : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
  Refresh();
}

void TimeField::OnKeyDown(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  const bool up = key == WXK_UP || key == WXK_NUMPAD_UP;
  const bool down = key == WXK_DOWN || key == WXK_NUMPAD_DOWN;
  if ((!up && !down) || event.HasAnyModifiers()) {
    event.Skip();
    return;
  }
  const long caret = GetInsertionPoint();
  const wxString stepped =
      ToWx(StepTimeFieldText(FromWx(GetValue()), static_cast<std::size_t>(caret), up ? 1 : -1));
  // An unchanged text is not set again, so no change event goes out for it.
  if (stepped != GetValue()) {
    SetValue(stepped);  // tells the dialog, as typing does
    // SetValue moves the caret; with it put back, the next Up or Down steps the same part.
    SetInsertionPoint(caret);
  }
}

}  // namespace veltrane
