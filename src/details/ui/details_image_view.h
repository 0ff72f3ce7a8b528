#pragma once
// The image details window: the description and a scaled preview, Change History and Help
// Text. It opens whatever the server answers: a deleted image shows empty pages.

#include "details/ui/details_view.h"

namespace veltrane {

class PPHelp;
class PPHistory;
class PPImage;

class DetailsImageView : public DetailsView {
 public:
  DetailsKind Kind() const override { return DetailsKind::Image; }

  PPImage* ImagePage() const { return m_image; }
  PPHistory* HistoryPage() const { return m_history; }
  PPHelp* HelpPage() const { return m_help; }

 protected:
  void CreatePages() override;
  bool LoadObject() override;

 private:
  PPImage* m_image = nullptr;
  PPHistory* m_history = nullptr;
  PPHelp* m_help = nullptr;

  wxDECLARE_DYNAMIC_CLASS(DetailsImageView);
};

}  // namespace veltrane
