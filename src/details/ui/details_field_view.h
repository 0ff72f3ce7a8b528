#pragma once
// The field details window: Permissions (with "Allow Any User to Submit"), Change History and
// Help Text of one field of one form.

#include "details/ui/details_view.h"

namespace veltrane {

class PPPermissions;

class DetailsFieldView : public DetailsView {
 public:
  DetailsKind Kind() const override { return DetailsKind::Field; }

  PPPermissions* PermissionsPage() const { return m_permissions; }

 protected:
  void CreatePages() override;
  bool LoadObject() override;

 private:
  PPPermissions* m_permissions = nullptr;

  wxDECLARE_DYNAMIC_CLASS(DetailsFieldView);
};

}  // namespace veltrane
