#pragma once
// The active link guide and filter guide windows: the guide's label, description and forms,
// the workflow it holds with its labels, the workflow that calls it, (for active link guides)
// its permissions, its change history and help text.

#include "details/form_workflow_pages.h"
#include "details/ui/details_view.h"

namespace veltrane {

class PPContainer;
class PPPermissions;
class PPWorkflow;

class DetailsGuideView : public DetailsView {
 public:
  PPContainer* GeneralPage() const { return m_general; }
  PPWorkflow* ContentsPage() const { return m_contents; }
  PPWorkflow* CallersPage() const { return m_callers; }
  /// Null for a filter guide.
  PPPermissions* PermissionsPage() const { return m_permissions; }

 protected:
  void CreatePages() override;
  bool LoadObject() override;

 private:
  GuideKind Guide() const;

  PPContainer* m_general = nullptr;
  PPWorkflow* m_contents = nullptr;
  PPWorkflow* m_callers = nullptr;
  PPPermissions* m_permissions = nullptr;
};

class DetailsActivelinkguideView : public DetailsGuideView {
 public:
  DetailsKind Kind() const override { return DetailsKind::ActiveLinkGuide; }

 private:
  wxDECLARE_DYNAMIC_CLASS(DetailsActivelinkguideView);
};

class DetailsFilterguideView : public DetailsGuideView {
 public:
  DetailsKind Kind() const override { return DetailsKind::FilterGuide; }

 private:
  wxDECLARE_DYNAMIC_CLASS(DetailsFilterguideView);
};

}  // namespace veltrane
