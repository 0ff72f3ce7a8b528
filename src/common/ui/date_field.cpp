/*
 * Joins a text field to a drop-down calendar, with the text as the value that counts: Date parses
 * it afresh at each call. wxComboCtrl hands the text to the popup's SetStringValue, which moves
 * the calendar to that day, and a day chosen there goes back into the text through Choose.
 */
#include "common/ui/date_field.h"

#include <wx/calctrl.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "common/ui/wx_string.h"

namespace veltrane {
namespace {

// The calendar that drops down from the field; a day chosen in it (a double click or Enter)
// becomes the field's text.
class CalendarPopup : public wxComboPopup {
 public:
  bool Create(wxWindow* parent) override {
    m_calendar = new wxCalendarCtrl(parent, wxID_ANY, wxDefaultDateTime, wxDefaultPosition,
                                    wxDefaultSize, wxCAL_SHOW_HOLIDAYS | wxCAL_MONDAY_FIRST);
    m_calendar->SetDateRange(wxDateTime(1, wxDateTime::Jan, 1970),
                             wxDateTime(1, wxDateTime::Jan, 2037));
    m_calendar->Bind(wxEVT_CALENDAR_DOUBLECLICKED, [this](wxCalendarEvent&) { Choose(); });
    m_calendar->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
      if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
        Choose();
        return;
      }
      event.Skip();
    });
    return true;
  }

  wxWindow* GetControl() override { return m_calendar; }

  void SetStringValue(const wxString& text) override {
    // Text that names no date leaves the calendar on the day it showed before.
    const auto date = ParseDateFieldText(FromWx(text));
    if (date) {
      // wxDateTime counts months from 0, so month 3 is passed as 2, which is March.
      m_calendar->SetDate(wxDateTime(static_cast<wxDateTime::wxDateTime_t>(date->day),
                                     static_cast<wxDateTime::Month>(date->month - 1), date->year));
    }
  }

  wxString GetStringValue() const override {
    const wxDateTime date = m_calendar->GetDate();
    return date.IsValid() ? date.Format("%Y/%m/%d") : wxString();
  }

  // The preferred and greatest heights are ignored so that the calendar is never cut off. For a
  // field 90 wide and a calendar 220 wide, the popup is 220 wide.
  wxSize GetAdjustedSize(int minWidth, int, int) override {
    const wxSize best = m_calendar->GetBestSize();
    return wxSize(std::max(minWidth, best.x), best.y);
  }

 private:
  void Choose() {
    // Unlike ChangeValue, this sends wxEVT_TEXT, so a chosen day reaches the field's handlers just
    // as a typed one does.
    GetComboCtrl()->SetValueByUser(GetStringValue());
    Dismiss();
  }

  // Null until Create runs; its parent window owns it.
  wxCalendarCtrl* m_calendar = nullptr;
};

}  // namespace

DateField::DateField(wxWindow* parent, wxWindowID id)
    : wxComboCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize) {
  SetPopupControl(new CalendarPopup);
  SetHint("yyyy/MM/dd");
  // Room for ten characters and a little more; -1 leaves the height to the toolkit.
  SetMinSize(wxSize(GetSizeFromTextSize(GetTextExtent("8888/88/88 ")).x, -1));
}

std::optional<LocalMoment> DateField::Date() const {
  return ParseDateFieldText(FromWx(GetValue()));
}

// ChangeValue sends no wxEVT_TEXT, so a handler that shows a moment is not called back by it.
void DateField::SetMoment(std::int64_t seconds) { ChangeValue(ToWx(DateFieldText(seconds))); }

void DateField::MarkRefused(bool refused) {
  // A wxComboCtrl may have no text control (wxCB_READONLY); the colour then goes on the combo
  // itself.
  wxWindow* text = GetTextCtrl() != nullptr ? static_cast<wxWindow*>(GetTextCtrl()) : this;
  text->SetForegroundColour(refused ? wxColour(192, 0, 0)
                                    : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
  text->Refresh();
}

}  // namespace veltrane
