#include "serverwindow/ui/veltrane_view.h"

#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/veltrane_doc.h"

namespace veltrane {

CVeltraneView::CVeltraneView(wxWindow* parent, CVeltraneDoc* doc)
    : wxPanel(parent, wxID_ANY), m_doc(doc) {}

CChildFrame* CVeltraneView::Frame() const {
  return FindChildFrame(const_cast<CVeltraneView*>(this));
}

void CVeltraneView::OnInitialUpdate() { Frame()->SetServerText(m_doc->connection.serverName); }

void CVeltraneView::ShowList(int) {}

void CVeltraneView::HideList(int) {}

int CVeltraneView::RowCount(int) const { return 0; }

void CVeltraneView::ApplyColumnPreferences(int) {}

}  // namespace veltrane
