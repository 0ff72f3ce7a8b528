/*
 * Converts timestamps in two directions. The upper Convert parses the typed number and writes the
 * formatted time into the read-only edit. For the other direction the picker stores a moment in
 * pickedTime and shows it as text, and the lower Convert writes the number made from pickedTime;
 * the text itself is not parsed. The constructor sets the banner before building the sizer,
 * because the wrap width, the top space and the minimum width depend on it.
 */
#include "app/ui/date_convert_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "common/messages.h"
#include "common/texts/date_tools.h"
#include "common/texts/time_texts.h"
#include "common/ui/date_and_time_dialog.h"
#include "common/ui/embedded_images.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

// One row: label above, the edit (and an extra button) on the left, Convert and Clear right.
wxSizer* ConversionRow(wxWindow* parent, const char* label, wxTextCtrl* edit, wxWindow* extra,
                       int convertId, int clearId) {
  const int gap = parent->FromDIP(6);
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(new wxStaticText(parent, wxID_ANY, label), wxSizerFlags().Border(wxBOTTOM, gap));
  auto* editLine = new wxBoxSizer(wxHORIZONTAL);
  editLine->Add(edit, wxSizerFlags(1).CenterVertical());
  // extra may be null, as in the integer row, and the edit then takes the whole line.
  if (extra != nullptr) editLine->Add(extra, wxSizerFlags().CenterVertical().Border(wxLEFT, 2));
  left->Add(editLine, wxSizerFlags().Expand());
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  buttons->Add(new wxButton(parent, convertId, "Convert"),
               wxSizerFlags().Expand().Border(wxBOTTOM, gap));
  buttons->Add(new wxButton(parent, clearId, "Clear"), wxSizerFlags().Expand());
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  // Aligned to the bottom so that the edit sits level with the lower button, Clear, when the
  // button column is the taller side.
  row->Add(left, wxSizerFlags(1).Bottom());
  row->Add(buttons, wxSizerFlags().Border(wxLEFT, 2 * gap));
  return row;
}

}  // namespace

DateConvert::DateConvert(wxWindow* parent)
    : CBDialog(parent, ids::kDateConvertDialog, "Date/Time Conversion") {
  SetBitmapMode(static_cast<int>(BitmapMode::TopCentre));
  SetBitmap(ids::kBannerBitmap);
  SetIcon(LoadEmbeddedIcon("icon_" + std::to_string(ids::kIconDateConvert) + ".png"));

  // The validator filters out typed characters that are not digits but sets no limit on length, so
  // OnConvertToString still checks the parse result.
  integerEdit = new wxTextCtrl(this, ids::kDateIntegerEdit, wxString(), wxDefaultPosition,
                               FromDIP(wxSize(225, -1)), 0, wxTextValidator(wxFILTER_DIGITS));
  // Read-only stops typing, not the program: the handlers still fill and clear this edit.
  stringEdit = new wxTextCtrl(this, ids::kDateStringEdit, wxString(), wxDefaultPosition,
                              FromDIP(wxSize(200, -1)), wxTE_READONLY);
  auto* pick = new wxButton(this, ids::kDatePickButton, "....", wxDefaultPosition, wxDefaultSize,
                            wxBU_EXACTFIT);

  const int margin = FromDIP(10);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->AddSpacer(BannerHeight());
  auto* explanation = new wxStaticText(this, wxID_ANY, kExplanation);
  // Wrapped before it is added, so the sizer measures the broken lines. A banner 500 pixels wide
  // with a margin of 10 wraps the text at 480; without a banner width, 400 scaled pixels are used.
  explanation->Wrap(BannerWidth() > 0 ? BannerWidth() - 2 * margin : FromDIP(400));
  sizer->Add(explanation, wxSizerFlags().Border(wxALL, margin));
  sizer->Add(new wxStaticLine(this), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, margin));
  sizer->Add(ConversionRow(this, "Unsigned Integer", integerEdit, nullptr, ids::kConvertToString,
                           ids::kClearInteger),
             wxSizerFlags().Expand().Border(wxALL, margin));
  sizer->Add(new wxStaticLine(this), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, margin));
  sizer->Add(ConversionRow(this, "Character String", stringEdit, pick, ids::kConvertToInteger,
                           ids::kClearString),
             wxSizerFlags().Expand().Border(wxALL, margin));
  sizer->SetMinSize(wxSize(BannerWidth(), 0));
  SetSizerAndFit(sizer);
  CentreOnParent();

  Bind(wxEVT_BUTTON, &DateConvert::OnPickDate, this, ids::kDatePickButton);
  Bind(wxEVT_BUTTON, &DateConvert::OnConvertToString, this, ids::kConvertToString);
  Bind(wxEVT_BUTTON, &DateConvert::OnConvertToInteger, this, ids::kConvertToInteger);
  Bind(wxEVT_BUTTON, &DateConvert::OnClearInteger, this, ids::kClearInteger);
  Bind(wxEVT_BUTTON, &DateConvert::OnClearString, this, ids::kClearString);
  // A char hook reaches the dialog before the focused control handles the key, so Esc works while
  // an edit has the focus.
  Bind(wxEVT_CHAR_HOOK, &DateConvert::OnCharHook, this);
}

// The dialog has no Cancel button for the toolkit to press on Esc; Esc closes it as its close
// box does.
void DateConvert::OnCharHook(wxKeyEvent& event) {
  // Only a plain Esc counts; with Ctrl, Alt or Shift held it is passed on like other keys.
  if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE) {
    Close();
    return;
  }
  // Without Skip the edits would receive no typing and Tab would not move the focus.
  event.Skip();
}

void DateConvert::OnConvertToString(wxCommandEvent&) {
  const std::string typed = FromWx(integerEdit->GetValue());
  // An empty edit is no error: nothing is reported and the text stays.
  if (typed.empty()) return;
  const auto value = ParseTimestampNumber(typed);
  if (!value) {
    ShowMessage(BadTimestampNumberText(typed), true);
    return;
  }
  // 0 is what an unfinished entry reads as: it leaves the text as it was.
  if (*value == 0) return;
  // ChangeValue, unlike SetValue, sends no text event. pickedTime is not touched here, so the last
  // picked moment is kept.
  stringEdit->ChangeValue(ToWx(FormatTimestamp(false, *value)));
}

void DateConvert::OnPickDate(wxCommandEvent&) {
  DateAndTime picker(this);
  // Cancelling the picker leaves both the earlier moment and its text in place.
  if (picker.ShowModal() != wxID_OK) return;
  pickedTime = picker.pickedTime;
  // The formatter gets the low 32 bits: 4294967296 would be shown as 0, and -1 as 4294967295.
  // pickedTime itself keeps all 64 bits.
  stringEdit->ChangeValue(ToWx(
      FormatTimestamp(false, static_cast<std::uint32_t>(static_cast<std::uint64_t>(pickedTime)))));
}

void DateConvert::OnConvertToInteger(wxCommandEvent&) {
  // Before the first pick this converts the initial 0.
  integerEdit->ChangeValue(ToWx(TimestampNumberText(pickedTime)));
}

void DateConvert::OnClearInteger(wxCommandEvent&) {
  integerEdit->Clear();
  // Moves the focus from the button back to the edit, ready for the next number.
  integerEdit->SetFocus();
}

void DateConvert::OnClearString(wxCommandEvent&) {
  stringEdit->Clear();
  stringEdit->SetFocus();
}

}  // namespace veltrane
