#pragma once
// The application, packing list and web service windows: label and description, permissions,
// change history and help text.

#include "details/permission_rows.h"
#include "details/ui/details_view.h"

namespace veltrane {

class PPContainerOther;
class PPPermissions;

class DetailsContainerView : public DetailsView {
 public:
  PPContainerOther* GeneralPage() const { return m_general; }
  PPPermissions* PermissionsPage() const { return m_permissions; }

 protected:
  /// The columns of the window's Permissions page.
  virtual PermissionKind Permissions() const { return PermissionKind::VisibleHidden; }
  void CreatePages() override;
  bool LoadObject() override;

 private:
  PPContainerOther* m_general = nullptr;
  PPPermissions* m_permissions = nullptr;
};

class DetailsApplicationView : public DetailsContainerView {
 public:
  DetailsKind Kind() const override { return DetailsKind::Application; }

 private:
  wxDECLARE_DYNAMIC_CLASS(DetailsApplicationView);
};

/// The packing list's Permissions page has no "Permission" column.
class DetailsPackinglistView : public DetailsContainerView {
 public:
  DetailsKind Kind() const override { return DetailsKind::PackingList; }

 protected:
  PermissionKind Permissions() const override { return PermissionKind::GroupsOnly; }

 private:
  wxDECLARE_DYNAMIC_CLASS(DetailsPackinglistView);
};

class DetailsWebserviceView : public DetailsContainerView {
 public:
  DetailsKind Kind() const override { return DetailsKind::WebService; }

 private:
  wxDECLARE_DYNAMIC_CLASS(DetailsWebserviceView);
};

}  // namespace veltrane
