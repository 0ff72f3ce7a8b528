#pragma once
// The list pages of the form window: its views, its indexes, the fields of its results list
// and its sort order.

#include "common/list/list_sorting.h"
#include "details/ui/pp_list_page.h"

namespace veltrane {

/// The Views page: kept in ascending order of view name; sorts on a header click.
class PPFormViews : public ListPage {
 public:
  explicit PPFormViews(wxWindow* parent);
  void ShowViews(const PageList& page);

 private:
  /// One last sort for the Views page of every form window.
  static SortState s_sort;
};

/// The Indexes page.
class PPFormIndexes : public ListPage {
 public:
  explicit PPFormIndexes(wxWindow* parent);
};

/// A page of the form's field list in the form's order, its first row selected: the Results
/// List Fields page and the Sort page.
class FormFieldListPage : public ListPage {
 public:
  FormFieldListPage(wxWindow* parent, int listId);
  void ShowFields(const PageList& page);
};

/// The Results List Fields page.
class PPResultslistFields : public FormFieldListPage {
 public:
  explicit PPResultslistFields(wxWindow* parent);
};

/// The Sort page.
class PPSort : public FormFieldListPage {
 public:
  explicit PPSort(wxWindow* parent);
};

}  // namespace veltrane
