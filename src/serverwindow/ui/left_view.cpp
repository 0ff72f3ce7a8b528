#include "serverwindow/ui/left_view.h"

#include <wx/splitter.h>
#include <wx/weakref.h>

#include <algorithm>

#include "common/ui/tree_width.h"
#include "common/ui/wx_string.h"
#include "serverwindow/object_types.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/child_status_bar.h"
#include "serverwindow/ui/object_tree_images.h"
#include "serverwindow/ui/search_bar.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(CLeftView, wxView);

bool CLeftView::OnCreate(wxDocument* doc, long) {
  auto* frame = new CChildFrame(wxDynamicCast(doc, CVeltraneDoc), this);
  frame->Hide();
  return true;
}

CLeftView::~CLeftView() {
  // A frame deleted directly has already let go of this view and takes the tree with it.
  if (m_tree != nullptr && GetDocChildFrame() != nullptr) {
    m_tree->Unbind(wxEVT_SIZE, &CLeftView::OnSize, this);
    m_tree->Unbind(wxEVT_TREE_SEL_CHANGED, &CLeftView::OnSelChangedTree, this);
    m_tree->GetParent()->Unbind(wxEVT_SIZE, &CLeftView::OnSplitterSize, this);
    m_tree->GetParent()->Unbind(wxEVT_SPLITTER_SASH_POS_CHANGING, &CLeftView::OnSashDragged, this);
  }
}

wxTreeCtrl* CLeftView::CreateTree(wxWindow* parent) {
  m_tree = new wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                          wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE | wxBORDER_SUNKEN);
  MeasureEveryTreeLabel(m_tree);
  m_tree->Bind(wxEVT_SIZE, &CLeftView::OnSize, this);
  m_tree->Bind(wxEVT_TREE_SEL_CHANGED, &CLeftView::OnSelChangedTree, this);
  parent->Bind(wxEVT_SIZE, &CLeftView::OnSplitterSize, this);
  parent->Bind(wxEVT_SPLITTER_SASH_POS_CHANGING, &CLeftView::OnSashDragged, this);
  return m_tree;
}

CChildFrame* CLeftView::Frame() const { return dynamic_cast<CChildFrame*>(GetFrame()); }

CVeltraneDoc* CLeftView::Document() const { return wxDynamicCast(GetDocument(), CVeltraneDoc); }

void CLeftView::OnInitialUpdate() {
  CVeltraneDoc* doc = Document();
  doc->currentType = ObjectType::Forms;
  FillObjectTree(m_tree, doc->connection.serverName);
  m_initialised = 1;
  Frame()->SearchBar()->OnInitialUpdate();
  Frame()->ResultsView()->OnInitialUpdate();
  SelectCurrentType();
  // The tree measures its items once it shows.
  FitTreeWidthLater();
}

wxWindow* CLeftView::InitialFocus() const {
  return Frame() != nullptr ? Frame()->SearchBar()->searchEdit : nullptr;
}

wxWindow* CLeftView::ReturnFocus() const { return m_tree; }

// The tree shows the type whose criteria and list show, so that a click on any other item,
// the root too, changes them.
void CLeftView::SelectCurrentType() {
  const ObjectType current = Document()->currentType;
  wxTreeItemIdValue cookie;
  const wxTreeItemId root = m_tree->GetRootItem();
  for (wxTreeItemId item = m_tree->GetFirstChild(root, cookie); item.IsOk();
       item = m_tree->GetNextChild(root, cookie)) {
    if (TypeOfTreeText(FromWx(m_tree->GetItemText(item))) == current) {
      m_tree->SelectItem(item);
      return;
    }
  }
}

void CLeftView::FitTreeWidthLater() {
  wxWeakRef<wxTreeCtrl> tree(m_tree);
  CallAfter([this, tree] {
    if (tree && GetDocChildFrame() != nullptr) FitTreeWidth();
  });
}

// The tree is as wide as its longest label in the font the toolkit gives it. A new window's
// splitter is sized several times while the window is laid out, for a moment too narrow for the
// tree at times (the first window is laid out while the main window maps under a window
// manager), and the splitter then holds the sash back; so the width is set again whenever the
// splitter's size changes, until a person moves the sash.
void CLeftView::FitTreeWidth() {
  if (m_sashMoved) return;
  wxSplitterWindow* outer = Frame()->OuterSplitter();
  const int width = TreeWidthToFit(m_tree, outer->GetSashPosition());
  if (width != outer->GetSashPosition()) outer->SetSashPosition(width);
}

void CLeftView::OnSplitterSize(wxSizeEvent& event) {
  event.Skip();
  if (m_initialised != 0 && !m_sashMoved && GetDocChildFrame() != nullptr) FitTreeWidthLater();
}

// Where a person puts the sash, it stays.
void CLeftView::OnSashDragged(wxSplitterEvent& event) {
  event.Skip();
  m_sashMoved = true;
}

void FillObjectTree(wxTreeCtrl* tree, const std::string& serverName) {
  tree->AssignImageList(NewObjectTreeImages());
  const wxTreeItemId root = tree->AddRoot(ToWx(RootText(serverName)), kRootImage, kRootImage);
  for (const TreeItem& item : kObjectTreeItems) {
    tree->AppendItem(root, item.text, item.image, item.image);
  }
  tree->Expand(root);
  tree->SetBackgroundColour(wxColour(242, 249, 255));
}

void CLeftView::OnSize(wxSizeEvent& event) {
  event.Skip();
  if (m_initialised == 0 || GetDocChildFrame() == nullptr || Frame() == nullptr) return;
  Frame()->StatusPanes()->SetServerPaneWidth(std::max(event.GetSize().x - 4, 1));
}

void CLeftView::OnSelChangedTree(wxTreeEvent& event) {
  if (GetDocChildFrame() == nullptr) return;
  CVeltraneDoc* doc = Document();
  CChildFrame* frame = Frame();
  if (doc == nullptr || frame == nullptr || !event.GetItem().IsOk()) return;
  doc->SelectType(TypeOfTreeText(FromWx(m_tree->GetItemText(event.GetItem()))));
}

void CLeftView::OnUpdate(wxView*, wxObject* hint) {
  if (dynamic_cast<TypeChangedHint*>(hint) == nullptr || GetDocChildFrame() == nullptr) return;
  if (CChildFrame* frame = Frame()) frame->ShowChosenType();
}

}  // namespace veltrane
