#include "serverwindow/ui/child_frame.h"

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/splitter.h>

#include <algorithm>

#include "common/ui/wx_string.h"
#include "serverwindow/object_types.h"
#include "serverwindow/ui/child_status_bar.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/search_bar.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"

namespace veltrane {
namespace {

// A splitter whose panes stay: a double click on the sash does not take one away.
wxSplitterWindow* NewSplitter(wxWindow* parent) {
  auto* splitter = new wxSplitterWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxSP_3D | wxSP_LIVE_UPDATE);
  splitter->SetMinimumPaneSize(parent->FromDIP(20));
  splitter->Bind(wxEVT_SPLITTER_DOUBLECLICKED, [](wxSplitterEvent& event) { event.Veto(); });
  return splitter;
}

}  // namespace

CChildFrame::CChildFrame(CVeltraneDoc* doc, CLeftView* view)
    : VltChildFrame(doc, view), m_doc(doc) {
  OnCreateClient(doc, view);
}

void CChildFrame::OnCreateClient(CVeltraneDoc* doc, CLeftView* view) {
  m_outer = NewSplitter(this);
  wxWindow* tree = view->CreateTree(m_outer);
  m_inner = NewSplitter(m_outer);
  m_search = new VeltraneSearch(m_inner, doc);
  m_results = new CVeltraneView(m_inner, doc);
  m_outer->SplitVertically(tree, m_inner, FromDIP(kTreeWidth));
  // The bar is 88 high, or as high as the toolkit's controls need for its tallest layout.
  m_inner->SplitHorizontally(m_search, m_results,
                             std::max(FromDIP(kSearchBarHeight), m_search->RequiredHeight()));

  m_status = new ChildStatusBar(this);
  m_status->SetServerPaneWidth(FromDIP(kServerPaneWidth));
  m_status->SetPaneText(0, "Source Server");
  m_status->SetPaneText(1, wxString());

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_outer, wxSizerFlags(1).Expand());
  sizer->Add(m_status, wxSizerFlags().Expand());
  SetSizer(sizer);
  // Laid out before the toolkit first places the hidden frame's widgets, so that none is given
  // a width of nothing (a list's scroll bars then have less room than they need).
  Layout();
}

CChildFrame* FindChildFrame(wxWindow* window) {
  for (; window != nullptr; window = window->GetParent()) {
    if (auto* frame = dynamic_cast<CChildFrame*>(window)) return frame;
  }
  return nullptr;
}

void CChildFrame::SetStatusText(const std::string& text) { m_status->SetPaneText(1, ToWx(text)); }

void CChildFrame::SetServerText(const std::string& text) { m_status->SetPaneText(0, ToWx(text)); }

void CChildFrame::ShowChosenType() {
  const ObjectType type = m_doc->currentType;
  m_results->ShowOnlyList(type);
  SetStatusText(CountPaneText(type, m_results->RowCount(type), m_doc->sqlMatchCount));
  m_search->OnUpdate();
}

}  // namespace veltrane
