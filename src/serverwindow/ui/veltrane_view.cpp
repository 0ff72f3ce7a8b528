/*
 * Shows the document's result lists through one control per object type. The rows stay in the
 * document: the controls are given pointers to its lists, which must therefore stay in place while
 * the panel lives. OnInitialUpdate prepares columns and sorting and needs the panel to sit in its
 * frame, whose server text it writes; ApplyColumnPreferences runs again after searches and
 * preference changes.
 */
#include "serverwindow/ui/veltrane_view.h"

#include <wx/sizer.h>

#include "common/ui/model_list_ctrl.h"
#include "serverwindow/result_columns.h"
#include "serverwindow/result_list_sort.h"
#include "serverwindow/search_routes.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/veltrane_doc.h"

namespace veltrane {

CVeltraneView::CVeltraneView(wxWindow* parent, CVeltraneDoc* doc)
    : wxPanel(parent, wxID_ANY), m_doc(doc) {
  CreateLists();
  BindEvents();
}

CVeltraneView::~CVeltraneView() = default;

void CVeltraneView::CreateLists() {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  for (ObjectType type : kObjectTypes) {
    m_lists[type] = new ModelListCtrl(this, ResultListId(type), &m_doc->resultLists[type],
                                      wxLC_HRULES | wxLC_VRULES, FromDIP(wxSize(646, 406)));
    // The lists share one sizer, which gives hidden windows no room, so the single list shown
    // later fills the panel.
    m_lists[type]->Hide();
    sizer->Add(m_lists[type], wxSizerFlags(1).Expand());
  }
  SetSizer(sizer);
}

CChildFrame* CVeltraneView::Frame() const {
  return FindChildFrame(const_cast<CVeltraneView*>(this));
}

void CVeltraneView::OnInitialUpdate() {
  for (ObjectType type : kHeaderOrder) ApplyColumnPreferences(type);
  for (ObjectType type : kResultTypes) {
    std::vector<int> kinds;
    // Sorting gets one kind per header, in column order.
    for (int column = 0; column < static_cast<int>(ResultListHeaders(type).size()); ++column) {
      kinds.push_back(ResultListSortKind(type, column));
    }
    m_lists[type]->EnableSorting(std::move(kinds), &ResultListSortState()[type]);
  }
  m_listsReady = 1;
  Frame()->SetServerText(m_doc->connection.serverName);
}

void CVeltraneView::ShowOnlyList(ObjectType objectType) {
  for (ObjectType type : kObjectTypes) {
    if (type != objectType) m_lists[type]->Hide();
  }
  if (IsObjectType(objectType)) m_lists[objectType]->Show();
  // Showing and hiding do not resize anything by themselves; the sizer has to run again.
  Layout();
}

int CVeltraneView::RowCount(ObjectType objectType) const {
  if (!IsObjectType(objectType)) return 0;
  return m_doc->resultLists[objectType].RowCount();
}

// Unlike RowCount, this does not check the type: the caller must pass one that has a list.
ListModel& CVeltraneView::Model(ObjectType objectType) { return m_doc->resultLists[objectType]; }

void CVeltraneView::ApplyColumnPreferences(ObjectType objectType) {
  if (!IsObjectType(objectType)) return;
  ListModel& list = m_doc->resultLists[objectType];
  // The preferences go first and the unread columns are hidden after them; in the other order a
  // switched-on column could show again before it was read.
  veltrane::ApplyColumnPreferences(list, objectType, m_lists[objectType]->Measurer());
  // A column the list's search did not read would show empty cells as if they were the
  // objects' values: it shows once a search has read it.
  for (int column : UnreadShownColumns(*m_doc, objectType)) list.SetColumnHidden(column, true);
}

}  // namespace veltrane
