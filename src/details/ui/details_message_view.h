#pragma once
// The message details window: one Message action of an active link or a filter (its text,
// type, number and prompt-bar setting), and that object's Change History and Help Text.

#include "details/ui/details_view.h"

namespace veltrane {

class PPHelp;
class PPHistory;
class PPMessage;

class DetailsMessageView : public DetailsView {
 public:
  DetailsKind Kind() const override { return DetailsKind::Message; }

  PPMessage* MessagePage() const { return m_message; }
  PPHistory* HistoryPage() const { return m_history; }
  PPHelp* HelpPage() const { return m_help; }

 protected:
  void CreatePages() override;
  bool LoadObject() override;

 private:
  PPMessage* m_message = nullptr;
  PPHistory* m_history = nullptr;
  PPHelp* m_help = nullptr;

  wxDECLARE_DYNAMIC_CLASS(DetailsMessageView);
};

}  // namespace veltrane
