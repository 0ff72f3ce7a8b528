#pragma once
// The escalation details window: General, Actions, Change History and Help Text.

#include "details/ui/details_view.h"

namespace veltrane {

class PPActions;
class PPEscalationBasic;
class PPHelp;
class PPHistory;

class DetailsEscalationView : public DetailsView {
 public:
  DetailsKind Kind() const override { return DetailsKind::Escalation; }

  PPEscalationBasic* GeneralPage() const { return m_general; }
  PPActions* ActionsPage() const { return m_actions; }
  PPHistory* HistoryPage() const { return m_history; }
  PPHelp* HelpPage() const { return m_help; }

 protected:
  void CreatePages() override;
  bool LoadObject() override;

 private:
  PPEscalationBasic* m_general = nullptr;
  PPActions* m_actions = nullptr;
  PPHistory* m_history = nullptr;
  PPHelp* m_help = nullptr;

  wxDECLARE_DYNAMIC_CLASS(DetailsEscalationView);
};

}  // namespace veltrane
