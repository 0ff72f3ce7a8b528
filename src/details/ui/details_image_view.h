#pragma once
// The image details window: the description and a scaled preview, Change History and Help
// Text. It opens whatever the server answers: a deleted image shows empty pages.

#include "details/ui/details_view.h"

namespace veltrane {

class PPImage;

class DetailsImageView : public DetailsView {
 public:
  DetailsKind Kind() const override { return DetailsKind::Image; }

  PPImage* ImagePage() const { return m_image; }

 protected:
  void CreatePages() override;
  bool LoadObject() override;

 private:
  PPImage* m_image = nullptr;

  wxDECLARE_DYNAMIC_CLASS(DetailsImageView);
};

}  // namespace veltrane
