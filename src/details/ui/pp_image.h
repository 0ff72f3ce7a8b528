#pragma once
// The General page of the image window: the description and the scaled preview.

#include <wx/panel.h>

#include "details/image_details.h"

class wxTextCtrl;

namespace veltrane {

class CPreviewRect;

class PPImage : public wxPanel {
 public:
  explicit PPImage(wxWindow* parent);

  void ShowImage(const ImageDetails& details);

  CPreviewRect* Preview() const { return m_preview; }
  std::string DescriptionText() const;

 private:
  wxTextCtrl* m_description;
  CPreviewRect* m_preview;
};

}  // namespace veltrane
