/*
 * Stacks a description box over a picture preview and fills both from one ImageDetails. The text
 * goes to the text control, while the raw bytes go to CPreviewRect, which decodes and scales them.
 * DescriptionText reads the control, not a stored copy of the details.
 */
#include "details/ui/pp_image.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ui/multi_line_text.h"
#include "common/ui/wx_string.h"
#include "details/ui/preview_rect.h"
#include "resources/ids.h"

namespace veltrane {

PPImage::PPImage(wxWindow* parent) : wxPanel(parent) {
  const int gap = FromDIP(5);
  // A width of -1 leaves the width to the sizer. The height stays at 60 DIPs because the box is
  // added without a proportion, so spare height goes to the preview.
  m_description =
      new wxTextCtrl(this, ids::kImageDescription, wxString(), wxDefaultPosition,
                     FromDIP(wxSize(-1, 60)), wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL);
  m_preview = new CPreviewRect(this, ids::kImagePreview);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, "Description:"),
             wxSizerFlags().Border(wxLEFT | wxTOP | wxRIGHT, gap));
  sizer->Add(m_description, wxSizerFlags().Expand().Border(wxALL, gap));
  sizer->Add(new wxStaticText(this, wxID_ANY, "Preview:"),
             wxSizerFlags().Border(wxLEFT | wxRIGHT, gap));
  sizer->Add(m_preview, wxSizerFlags(1).Expand().Border(wxALL, gap));
  SetSizer(sizer);
}

void PPImage::ShowImage(const ImageDetails& details) {
  ChangeMultiLineText(m_description, details.description);
  m_preview->LoadImage(details.bytes);
}

std::string PPImage::DescriptionText() const { return FromWx(m_description->GetValue()); }

}  // namespace veltrane
