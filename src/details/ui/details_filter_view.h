#pragma once
// The filter details window: General, Actions, Change History and Help Text.

#include "details/ui/details_view.h"

namespace veltrane {

class PPActions;
class PPFilterBasic;
struct WorkflowDetails;

class DetailsFilterView : public DetailsView {
 public:
  DetailsKind Kind() const override { return DetailsKind::Filter; }

  PPFilterBasic* GeneralPage() const { return m_general; }
  PPActions* ActionsPage() const { return m_actions; }

 protected:
  void CreatePages() override;
  bool LoadObject() override;

 private:
  PPFilterBasic* m_general = nullptr;
  PPActions* m_actions = nullptr;

  wxDECLARE_DYNAMIC_CLASS(DetailsFilterView);
};

/// Shows the parts the filter and escalation windows share besides Change History and Help
/// Text: the Actions page, and the get call's messages when it failed for another reason.
void ShowWorkflowPages(WorkflowDetails& details, const char* getOperation, PPActions* actions);

}  // namespace veltrane
