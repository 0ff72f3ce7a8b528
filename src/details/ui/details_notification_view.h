#pragma once
// The notification details window: one Notify action of a filter or an escalation (its text),
// and that object's Change History and Help Text.

#include "details/ui/details_view.h"

namespace veltrane {

class PPNotification;

class DetailsNotificationView : public DetailsView {
 public:
  DetailsKind Kind() const override { return DetailsKind::Notification; }

  PPNotification* NotificationPage() const { return m_notification; }

 protected:
  void CreatePages() override;
  bool LoadObject() override;

 private:
  PPNotification* m_notification = nullptr;

  wxDECLARE_DYNAMIC_CLASS(DetailsNotificationView);
};

}  // namespace veltrane
