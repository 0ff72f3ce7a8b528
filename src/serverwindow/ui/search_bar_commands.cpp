// The search bar's commands: the search, the SQL statement, the View By restriction and the
// text editor.

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "common/messages.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/text_expand_dialog.h"
#include "common/ui/wx_string.h"
#include "serverwindow/sql_commands.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/search_bar.h"
#include "serverwindow/ui/search_dispatch.h"
#include "serverwindow/ui/sql_dialog.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"
#include "serverwindow/ui/view_by_dialog.h"

namespace veltrane {

// The type, the criterion on the bar and the typed text make up the request, and CheckSearch
// judges it before any dialog or loader runs. The text is stored first, so the type's record keeps
// it even when the search is refused.
void VeltraneSearch::OnSearch(wxCommandEvent&) {
  StoreSearchText();
  const SearchRequest request{m_doc->currentType, FromWx(criterionEdit->GetValue()),
                              FromWx(searchEdit->GetValue())};
  const SearchRefusal refusal =
      CheckSearch(request, viewByCheck->GetValue(), m_doc->activeViewByClause);
  if (refusal != SearchRefusal::None) {
    ShowMessage(std::string(RefusalText(refusal)), true);
    // Some refusals still leave a count to show: the search then finishes as Done, which sizes the
    // columns and writes the count pane though no loader ran.
    if (RefusalKeepsCount(request, refusal)) FinishSearch(request.objectType, SearchEnd::Done);
    return;
  }
  FinishSearch(request.objectType, DispatchSearch(*this, *m_doc, request));
}

// The pane gets one of three texts, in this order of precedence: the failure, the count with its
// unchecked rows, the plain count. A search given up with Cancel in its dialog arrives as Done,
// like a completed one.
void VeltraneSearch::FinishSearch(ObjectType objectType, const SearchOutcome& outcome) {
  CVeltraneView* results = Frame()->ResultsView();
  if (objectType >= ObjectType::Forms && objectType <= ObjectType::Notifications) {
    results->ApplyColumnPreferences(objectType);
  }
  // A form search leaves its first row selected, for the keyboard to go on from.
  if (objectType == ObjectType::Forms && outcome.end == SearchEnd::Done &&
      results->RowCount(objectType) > 0) {
    results->List(objectType)->SetFocus();
  }
  if (outcome.end == SearchEnd::Failed) {
    Frame()->SetStatusText(FailedSearchPaneText(objectType));
  } else if (outcome.uncheckedRows > 0) {
    Frame()->SetStatusText(
        UncheckedPaneText(objectType, results->RowCount(objectType), outcome.uncheckedRows));
  } else {
    UpdateStatusCount();
  }
}

void VeltraneSearch::UpdateStatusCount() {
  const ObjectType type = m_doc->currentType;
  std::string text =
      CountPaneText(type, Frame()->ResultsView()->RowCount(type), m_doc->sqlMatchCount);
  // The chosen type may be one without a slot in the per-type counts; the check keeps the index in
  // range.
  if (ByType<int>::Holds(type))
    text = WithUnreadObjects(std::move(text), m_doc->unreadObjects[type]);
  Frame()->SetStatusText(text);
}

void VeltraneSearch::OnRunSql(wxCommandEvent&) {
  const SqlCommandEnd end = RunSqlCommand(*m_doc, FromWx(sqlEdit->GetValue()));
  // An empty statement leaves the columns and the pane as they were.
  if (end == SqlCommandEnd::Empty) return;
  // FinishSearch sizes only types 1 to 13, so the SQL Results columns are sized here, after a
  // failed statement too.
  Frame()->ResultsView()->List(ObjectType::SqlResults)->AutoSizeColumns(-1);
  if (end == SqlCommandEnd::Failed) {
    Frame()->SetStatusText(FailedSearchPaneText(ObjectType::SqlResults));
  } else {
    UpdateStatusCount();
  }
}

void VeltraneSearch::OnSqlCommands(wxCommandEvent&) {
  SQLDialog dialog(this);
  if (dialog.ShowModal() == wxID_OK) sqlEdit->ChangeValue(ToWx(dialog.ChosenCommand()));
}

void VeltraneSearch::OnViewBy(wxCommandEvent&) {
  const ServerAnswer<std::vector<FormRow>> forms = m_doc->reads.readForms(m_doc->connection);
  // A failed read is reported, yet the dialog still opens, with an empty form list.
  if (!forms.value && !forms.failure.empty()) ShowMessage(forms.failure, true);
  // Over the whole server window: centred on the search bar, the dialog would rise over the
  // main window's title.
  ViewBy dialog(Frame(), {forms.value.value_or(std::vector<FormRow>{}), m_doc->viewByForms});
  if (dialog.ShowModal() != wxID_OK) return;
  m_doc->viewByClause = dialog.Choice().clause;
  m_doc->viewByForms = dialog.Choice().forms;
  if (!m_doc->viewByClause.empty()) m_doc->activeViewByClause = m_doc->viewByClause;
}

// viewByClause keeps the chosen restriction while the box is off; activeViewByClause is the one
// OnSearch has checked. Clearing the box empties only the active clause, so ticking it again
// restores the same restriction without the dialog.
void VeltraneSearch::OnViewBySelectedForms(wxCommandEvent&) {
  const bool checked = viewByCheck->GetValue();
  m_doc->activeViewByClause = checked ? m_doc->viewByClause : std::string();
  viewByButton->Enable(checked && viewByCheck->IsEnabled());
}

// The text left in the editor decides, not the way the editor was closed; an empty text leaves the
// statement as it was.
void VeltraneSearch::OnExpandText(wxCommandEvent&) {
  TextExpand editor(this);
  editor.text = FromWx(sqlEdit->GetValue());
  editor.ShowModal();
  if (!editor.text.empty()) sqlEdit->ChangeValue(ToWx(editor.text));
}

}  // namespace veltrane
