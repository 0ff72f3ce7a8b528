#pragma once
// The active link details window: General, Actions, Permissions, Change History and Help Text.

#include "details/ui/details_view.h"

namespace veltrane {

class PPActions;
class PPActivelinkBasic;
class PPPermissions;

class DetailsActivelinkView : public DetailsView {
 public:
  DetailsKind Kind() const override { return DetailsKind::ActiveLink; }

  PPActivelinkBasic* GeneralPage() const { return m_general; }
  PPActions* ActionsPage() const { return m_actions; }
  PPPermissions* PermissionsPage() const { return m_permissions; }

 protected:
  void CreatePages() override;
  bool LoadObject() override;

 private:
  PPActivelinkBasic* m_general = nullptr;
  PPActions* m_actions = nullptr;
  PPPermissions* m_permissions = nullptr;

  wxDECLARE_DYNAMIC_CLASS(DetailsActivelinkView);
};

}  // namespace veltrane
