/*
 * Gives the details windows their common frame: a category tree, a read-only name, a stack of
 * pages and a Close button. OnCreate builds the empty controls, then OnInitialUpdate copies the
 * request from the document and calls the derived LoadObject, which inserts the tree items,
 * creates the pages, fills them and shows the first. Page order is the link between the parts: a
 * page's index must equal its category's position in DetailsCategories. Choosing a tree line looks
 * up that index and switches the page.
 */
#include "details/ui/details_view.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "common/messages.h"
#include "common/ui/tree_width.h"
#include "common/ui/wx_string.h"
#include "common/ui_port.h"
#include "details/ui/details_child.h"
#include "details/ui/details_doc.h"
#include "details/ui/details_templates.h"
#include "details/ui/pp_help.h"
#include "details/ui/pp_history.h"
#include "resources/ids.h"

namespace veltrane {

// The object is not read yet: m_request is still unset, so only Kind() may shape the window here.
bool DetailsView::OnCreate(wxDocument* doc, long) {
  const DetailsViewLayout& layout = DetailsLayoutOf(Kind());
  DetailsChild* frame = Kind() == DetailsKind::ActiveLink
                            ? new DetailsChildActivelink(doc, this, layout.frameSize)
                            : new DetailsChild(doc, this, layout.frameSize);
  SetFrame(frame);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(BuildView(frame), wxSizerFlags(1).Expand());
  frame->SetSizer(sizer);
  return true;
}

// The view's one panel: the tree on the left; the Name edit, the page stack and Close on the
// right.
wxPanel* DetailsView::BuildView(wxWindow* frame) {
  const DetailsViewLayout& layout = DetailsLayoutOf(Kind());
  auto* view = m_panel = new wxPanel(frame);
  // Sizes are given in DPI-independent units; on Windows at 200 percent scaling, 7 becomes 14
  // pixels.
  const int gap = view->FromDIP(7);
  m_tree = new wxTreeCtrl(
      view, layout.treeId, wxDefaultPosition, view->FromDIP(wxSize(150, -1)),
      wxTR_HIDE_ROOT | wxTR_NO_LINES | wxTR_SINGLE | wxTR_FULL_ROW_HIGHLIGHT | wxBORDER_SUNKEN);
  MeasureEveryTreeLabel(m_tree);
  // The root is hidden by wxTR_HIDE_ROOT but must exist, as the categories are added as its
  // children.
  m_tree->AddRoot(wxString());
  m_nameEdit = new wxTextCtrl(view, ids::kDetailsName, wxString(), wxDefaultPosition, wxDefaultSize,
                              wxTE_READONLY);
  // A wxSimplebook has no tabs of its own, so the user changes pages through the tree.
  m_pages = new wxSimplebook(view);
  auto* close = new wxButton(view, ids::kDetailsClose, "Close");

  auto* name = new wxBoxSizer(wxHORIZONTAL);
  name->Add(new wxStaticText(view, wxID_ANY, "Name:"), wxSizerFlags().CentreVertical());
  name->Add(m_nameEdit, wxSizerFlags(1).Border(wxLEFT, gap));
  auto* right = new wxBoxSizer(wxVERTICAL);
  right->Add(name, wxSizerFlags().Expand());
  right->Add(m_pages, wxSizerFlags(1).Expand().Border(wxTOP | wxBOTTOM, gap));
  right->Add(close, wxSizerFlags().Right());
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(m_tree, wxSizerFlags().Expand().Border(wxALL, gap));
  sizer->Add(right, wxSizerFlags(1).Expand().Border(wxTOP | wxRIGHT | wxBOTTOM, gap));
  view->SetSizer(sizer);

  m_tree->Bind(wxEVT_TREE_SEL_CHANGED, &DetailsView::OnSelchangedTree, this);
  close->Bind(wxEVT_BUTTON, &DetailsView::OnCloseButton, this);
  return view;
}

void DetailsView::OnInitialUpdate() {
  // Must come before LoadObject, which reads the object's keys from Request().
  if (auto* doc = dynamic_cast<DetailsDoc*>(GetDocument())) m_request = doc->Request();
  if (!LoadObject()) {
    ShowMessage(std::string(kUnableToOpenText), false);
    // The closing is put off because this view is still being set up by its caller. A view that
    // overrides ClosesWindowsWhenMissing to return false, as the form view does, stays open.
    if (ClosesWindowsWhenMissing()) CloseDetailsWindowsLater(Kind());
    return;
  }
  m_tree->SetFocus();
  GetFrame()->Layout();
  // The tree measures its labels once it shows.
  wxWeakRef<wxTreeCtrl> tree(m_tree);
  // The window can be gone before the deferred call runs; the weak reference then turns null and
  // the fit is skipped.
  CallAfter([this, tree] {
    if (tree) FitTreeWidth();
  });
}

// The tree is at least as wide as its widest label, as the server window's tree is.
void DetailsView::FitTreeWidth() {
  const int width = m_tree->GetMinSize().x;
  const int fitted = TreeWidthToFit(m_tree, width);
  // Skips a needless layout. If the minimum is 150 and the labels need 210, the minimum becomes
  // 210 and the page area gives up the difference.
  if (fitted == width) return;
  m_tree->SetMinSize(wxSize(fitted, -1));
  m_tree->GetParent()->Layout();
}

wxWindow* DetailsView::InitialFocus() const { return m_tree; }

std::vector<std::string> DetailsView::TreeItems() const {
  std::vector<std::string> items;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId item = m_tree->GetFirstChild(m_tree->GetRootItem(), cookie); item.IsOk();
       item = m_tree->GetNextChild(m_tree->GetRootItem(), cookie)) {
    items.push_back(FromWx(m_tree->GetItemText(item)));
  }
  return items;
}

int DetailsView::CurrentPage() const { return m_pages->GetSelection(); }

// An index past the end gives null, so callers may ask before the pages are created.
wxWindow* DetailsView::Page(std::size_t index) const {
  return index < m_pages->GetPageCount() ? m_pages->GetPage(index) : nullptr;
}

std::size_t DetailsView::PageCount() const { return m_pages->GetPageCount(); }

std::string DetailsView::NameText() const { return FromWx(m_nameEdit->GetValue()); }

void DetailsView::SelectTreeItem(const std::string& text) {
  wxTreeItemIdValue cookie;
  for (wxTreeItemId item = m_tree->GetFirstChild(m_tree->GetRootItem(), cookie); item.IsOk();
       item = m_tree->GetNextChild(m_tree->GetRootItem(), cookie)) {
    // Selecting an item fires the selection event, so OnSelchangedTree switches the page as well.
    // Without a match the selection stays; with repeated texts the last one wins.
    if (FromWx(m_tree->GetItemText(item)) == text) m_tree->SelectItem(item);
  }
}

std::string DetailsView::ViewText() const { return FromWx(m_panel->GetLabel()); }

void DetailsView::SetViewText(const std::string& text) { m_panel->SetLabel(ToWx(text)); }

wxWindow* DetailsView::PageParent() const { return m_pages; }

std::vector<std::string> DetailsView::TreeCategories() const { return DetailsCategories(Kind()); }

// Only appends, so it must run once per window; a second call would double the tree.
void DetailsView::InsertTreeItems() {
  for (const std::string& category : TreeCategories()) {
    m_tree->AppendItem(m_tree->GetRootItem(), ToWx(category));
  }
}

// Pages get their index from the order of these calls. The title is empty because the book shows
// none.
void DetailsView::AddPage(wxWindow* page) { m_pages->AddPage(page, wxString()); }

// Each CreatePages must call this at the place the two categories have in its list, and before
// ShowHistoryAndHelp, which uses both pointers unchecked.
void DetailsView::AddHistoryAndHelpPages() {
  AddPage(m_history = new PPHistory(PageParent()));
  AddPage(m_help = new PPHelp(PageParent()));
}

void DetailsView::ShowHistoryAndHelp(const HistoryTexts& history, const std::string& help) {
  m_history->ShowHistory(history);
  m_help->ShowHelp(help);
}

void DetailsView::ShowFirstPageAndName() {
  const std::size_t first = FirstPageOf(Kind());
  // Shown directly and not just through the tree, because a form's tree may lack the category and
  // then no selection event would follow.
  ShowPage(first);
  const std::vector<std::string> categories = DetailsCategories(Kind());
  if (first < categories.size()) SelectTreeItem(categories[first]);
  ShowName();
}

// ChangeValue, unlike SetValue, sends no text event.
void DetailsView::ShowName() { m_nameEdit->ChangeValue(ToWx(m_request.objectName)); }

void DetailsView::ShowLoadFailures(const LoadFailures& failures) {
  if (!failures.empty()) CurrentUi().ShowStatusList(failures.StatusText());
}

void DetailsView::ShowPage(std::size_t index) {
  // An index without a page is ignored. ChangeSelection switches without sending page-change
  // events.
  if (index < m_pages->GetPageCount()) m_pages->ChangeSelection(index);
}

void DetailsView::OnSelchangedTree(wxTreeEvent& event) {
  const wxTreeItemId item = event.GetItem();
  if (!item.IsOk()) return;
  // Looks in the full category list, not in TreeCategories: where a tree leaves out categories,
  // its third line may belong to page 5.
  const auto page = PageOfCategory(DetailsCategories(Kind()), FromWx(m_tree->GetItemText(item)));
  if (page) ShowPage(*page);
}

void DetailsView::OnCloseButton(wxCommandEvent&) { CloseDetailsWindowsLater(Kind()); }

// Works on the kind's template and not on a single view, so it needs the templates registered.
void CloseDetailsWindowsLater(DetailsKind kind) { CloseDocumentsOfLater(DetailsTemplate(kind)); }

}  // namespace veltrane
