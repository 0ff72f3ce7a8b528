#pragma once
// The menu details window: Change History and Help Text of one character menu.

#include "details/ui/details_view.h"

namespace veltrane {

class PPHelp;
class PPHistory;

class DetailsMenuView : public DetailsView {
 public:
  DetailsKind Kind() const override { return DetailsKind::Menu; }

  PPHistory* HistoryPage() const { return m_history; }
  PPHelp* HelpPage() const { return m_help; }

 protected:
  void CreatePages() override;
  bool LoadObject() override;

 private:
  PPHistory* m_history = nullptr;
  PPHelp* m_help = nullptr;

  wxDECLARE_DYNAMIC_CLASS(DetailsMenuView);
};

}  // namespace veltrane
