#pragma once
// The message details window: one Message action of an active link or a filter (its text,
// type, number and prompt-bar setting), and that object's Change History and Help Text.

#include "details/ui/details_view.h"

namespace veltrane {

class PPMessage;

class DetailsMessageView : public DetailsView {
 public:
  DetailsKind Kind() const override { return DetailsKind::Message; }

  PPMessage* MessagePage() const { return m_message; }

 protected:
  void CreatePages() override;
  bool LoadObject() override;

 private:
  PPMessage* m_message = nullptr;

  wxDECLARE_DYNAMIC_CLASS(DetailsMessageView);
};

}  // namespace veltrane
