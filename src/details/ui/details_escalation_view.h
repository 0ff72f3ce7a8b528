#pragma once
// The escalation details window: General, Actions, Change History and Help Text.

#include "details/ui/details_view.h"

namespace veltrane {

class PPActions;
class PPEscalationBasic;

class DetailsEscalationView : public DetailsView {
 public:
  DetailsKind Kind() const override { return DetailsKind::Escalation; }

  PPEscalationBasic* GeneralPage() const { return m_general; }
  PPActions* ActionsPage() const { return m_actions; }

 protected:
  void CreatePages() override;
  bool LoadObject() override;

 private:
  PPEscalationBasic* m_general = nullptr;
  PPActions* m_actions = nullptr;

  wxDECLARE_DYNAMIC_CLASS(DetailsEscalationView);
};

}  // namespace veltrane
