/*
 * Runs the modal options dialog and turns its state into HtmlSettings. The saved options fill
 * m_choices, which both check lists share by reference and change as boxes are clicked, while the
 * title and subtitle stay in their edit controls until Collected merges them. AskHtmlOptions shows
 * the dialog, reads it after OK and saves the result.
 */
#include "htmldoc/ui/html_objects.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "common/messages.h"
#include "common/ui/wx_string.h"
#include "htmldoc/ui/option_check_list.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

// The saved options; the defaults for those the file does not give.
HtmlSettings SavedOptions() {
  HtmlSettings settings;
  LoadHTMLOptions(&settings);
  return settings;
}

}  // namespace

HTMLObjects::HTMLObjects(wxWindow* parent, bool objectOptionsDisabled)
    : CBDialog(parent, ids::kHtmlOptionsDialog, "Form Documentation"),
      m_choices(SavedOptions(), objectOptionsDisabled) {
  SetBitmapMode(static_cast<int>(BitmapMode::TopCentre));
  SetBitmap(ids::kBannerBitmap);
  // Comes last because the lists read their rows from m_choices while they are built, and the
  // layout uses the banner's height and width.
  CreateControls();
}

void HTMLObjects::CreateControls() {
  const int margin = FromDIP(10);
  auto* objectsBox = new wxStaticBoxSizer(wxVERTICAL, this, "Cross-Reference and Detail Options");
  // Controls inside the group are children of the static box itself, not of the dialog, as
  // wxWidgets advises for a wxStaticBoxSizer.
  objectList = new OptionCheckList(objectsBox->GetStaticBox(), ids::kHtmlObjectOptions, m_choices,
                                   OptionList::Objects);
  objectList->SetMinSize(FromDIP(wxSize(200, 190)));
  objectsBox->Add(objectList, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(4)));

  auto* layoutBox = new wxStaticBoxSizer(wxVERTICAL, this, "Layout Options");
  wxWindow* layoutParent = layoutBox->GetStaticBox();
  layoutList =
      new OptionCheckList(layoutParent, ids::kHtmlLayoutOptions, m_choices, OptionList::Layout);
  layoutList->SetMinSize(FromDIP(wxSize(220, 80)));
  titleEdit = new wxTextCtrl(layoutParent, ids::kHtmlTitle, ToWx(m_choices.title));
  subTitleEdit = new wxTextCtrl(layoutParent, ids::kHtmlSubTitle, ToWx(m_choices.subTitle));
  layoutBox->Add(layoutList, wxSizerFlags().Expand().Border(wxALL, FromDIP(4)));
  layoutBox->Add(new wxStaticText(layoutParent, wxID_ANY, "Title"),
                 wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, FromDIP(4)));
  layoutBox->Add(titleEdit, wxSizerFlags().Expand().Border(wxALL, FromDIP(4)));
  layoutBox->Add(new wxStaticText(layoutParent, wxID_ANY, "Sub Title"),
                 wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, FromDIP(4)));
  layoutBox->Add(subTitleEdit, wxSizerFlags().Expand().Border(wxALL, FromDIP(4)));

  // Without wxST_NO_AUTORESIZE each new label would resize the control to its text; the fixed size
  // keeps the space that the layout gave it.
  helpText = new wxStaticText(this, ids::kHtmlOptionHelp, wxString(), wxDefaultPosition,
                              FromDIP(wxSize(220, 90)), wxST_NO_AUTORESIZE);
  auto* right = new wxBoxSizer(wxVERTICAL);
  right->Add(layoutBox, wxSizerFlags().Expand());
  // The help text has the stretch factor, so it takes the height that the layout box leaves over
  // in the right column.
  right->Add(helpText, wxSizerFlags(1).Expand().Border(wxTOP, margin));

  auto* lists = new wxBoxSizer(wxHORIZONTAL);
  lists->Add(objectsBox, wxSizerFlags(1).Expand());
  lists->Add(right, wxSizerFlags(1).Expand().Border(wxLEFT, margin));

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  auto* ok = new wxButton(this, wxID_OK, "OK");
  ok->SetDefault();
  buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, FromDIP(6)));
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->AddSpacer(BannerHeight());
  sizer->Add(lists, wxSizerFlags(1).Expand().Border(wxALL, margin));
  sizer->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, margin));
  // Keeps the dialog at least as wide as its banner; the height of 0 leaves that side to the
  // contents.
  sizer->SetMinSize(wxSize(BannerWidth(), 0));
  SetSizerAndFit(sizer);
  CentreOnParent();

  objectList->OnHelp([this](const std::string& text) { ShowHelp(text); });
  layoutList->OnHelp([this](const std::string& text) { ShowHelp(text); });
}

void HTMLObjects::ShowHelp(const std::string& text) {
  helpText->SetLabel(ToWx(text));
  // Wrap puts line breaks into the label that is set at the time, so it must follow SetLabel. Each
  // call starts again from the unbroken text, and old breaks don't pile up.
  helpText->Wrap(helpText->GetClientSize().x);
}

HtmlSettings HTMLObjects::Collected() const {
  // Works on a copy, which lets the method be const: m_choices keeps the title and subtitle it was
  // loaded with, and the edits' current values go only into the result.
  HtmlOptionsChoices choices = m_choices;
  choices.title = FromWx(titleEdit->GetValue());
  choices.subTitle = FromWx(subTitleEdit->GetValue());
  return choices.Collect();
}

std::optional<HtmlSettings> AskHtmlOptions(bool objectOptionsDisabled) {
  HtmlSettings settings;
  {
    HTMLObjects dialog(nullptr, objectOptionsDisabled);
    // Cancel leaves before the save below, so the stored options stay as they were.
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    // Read while the dialog still exists. The inner block then destroys it before saving, so a
    // message about a failed save appears without the dialog behind it.
    settings = dialog.Collected();
  }
  if (SaveHTMLOptions(settings) == 0) {
    ShowMessage("The HTML export options could not be saved in \"" + HtmlOptionsPath() +
                    "\". This export uses them all the same.",
                false);
  }
  return settings;
}

}  // namespace veltrane
