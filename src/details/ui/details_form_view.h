#pragma once
// The form details window: its tree depends on the form's type; its pages show the form's
// views, indexes, join, view or vendor definition, results list and sort, permissions, change
// history and help text, its fields, the workflow attached to it, the guides it owns and the
// objects that refer to it. A form that cannot be read leaves the window open and empty.

#include <string>

#include "details/ui/details_view.h"

namespace veltrane {

struct FormDetails;
class PPFormIndexes;
class PPFormViews;
class PPJoin;
class PPPermissions;
class PPResultslistFields;
class PPSort;
class PPVendor;
class PPView;
class PPWorkflow;

class DetailsFormView : public DetailsView {
 public:
  DetailsKind Kind() const override { return DetailsKind::Form; }

  PPFormViews* ViewsPage() const { return m_views; }
  PPFormIndexes* IndexesPage() const { return m_indexes; }
  PPJoin* JoinPage() const { return m_join; }
  PPView* ViewPage() const { return m_view; }
  PPVendor* VendorPage() const { return m_vendor; }
  PPResultslistFields* ResultsListFieldsPage() const { return m_resultsList; }
  PPSort* SortPage() const { return m_sort; }
  PPPermissions* PermissionsPage() const { return m_permissions; }
  /// The workflow page of that category ("Fields", "Active Links", ..., "Cross Reference");
  /// null for another category or before the load.
  PPWorkflow* WorkflowPage(const std::string& category) const;

 protected:
  std::vector<std::string> TreeCategories() const override;
  bool ClosesWindowsWhenMissing() const override { return false; }
  void CreatePages() override;
  bool LoadObject() override;

 private:
  void ShowDetails(const FormDetails& details);

  std::string m_typeText;
  PPFormViews* m_views = nullptr;
  PPFormIndexes* m_indexes = nullptr;
  PPJoin* m_join = nullptr;
  PPView* m_view = nullptr;
  PPVendor* m_vendor = nullptr;
  PPResultslistFields* m_resultsList = nullptr;
  PPSort* m_sort = nullptr;
  PPPermissions* m_permissions = nullptr;

  wxDECLARE_DYNAMIC_CLASS(DetailsFormView);
};

}  // namespace veltrane
