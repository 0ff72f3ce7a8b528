/*
 * Gives each list page of the form window its control id and its way of filling. The views can be
 * sorted by header, while the field pages keep the given order and start on their first row.
 */
#include "details/ui/pp_form_lists.h"

#include "common/ui/model_list_ctrl.h"
#include "resources/ids.h"

namespace veltrane {

SortState PPFormViews::s_sort;

PPFormViews::PPFormViews(wxWindow* parent) : ListPage(parent, ids::kFormViewsList, wxID_NONE) {}

void PPFormViews::ShowViews(const PageList& page) {
  ShowList(page, true);
  // The sort state is static, so the pointer stays valid after this page is destroyed.
  List()->EnableSorting(SortKindsOf(page.table.columns), &s_sort);
}

PPFormIndexes::PPFormIndexes(wxWindow* parent)
    : ListPage(parent, ids::kFormIndexesList, wxID_NONE) {}

FormFieldListPage::FormFieldListPage(wxWindow* parent, int listId)
    : ListPage(parent, listId, wxID_NONE, wxLC_SINGLE_SEL) {}

void FormFieldListPage::ShowFields(const PageList& page) {
  ShowList(page);
  // An empty list has no row 0 to select.
  if (List()->Model().RowCount() > 0) List()->Model().SetSelected(0, true);
}

PPResultslistFields::PPResultslistFields(wxWindow* parent)
    : FormFieldListPage(parent, ids::kResultsListFieldsList) {}

PPSort::PPSort(wxWindow* parent) : FormFieldListPage(parent, ids::kSortList) {}

}  // namespace veltrane
