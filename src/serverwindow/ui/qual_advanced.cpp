/*
 * Lets the user build a qualification by picking fields, keywords and operators. The constructor
 * prepares the list columns, controls and handlers; the lists and the text are filled only when
 * the dialog receives its init event. The list commands and operator buttons all end in
 * InsertAtCaret, which works on the selection remembered when the edit last lost the focus. OK
 * copies the edited text back into the request, which thus carries the text both in and out.
 */
#include "serverwindow/ui/qual_advanced.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "common/ui/dialog_buttons.h"
#include "common/ui/embedded_images.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "serverwindow/caret_insert.h"
#include "serverwindow/qualification_builder.h"

namespace veltrane {

QualAdvanced::QualAdvanced(wxWindow* parent, QualificationRequest request)
    : wxDialog(parent, ids::kQualificationDialog, "Qualification", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_request(std::move(request)) {
  SetIcon(LoadEmbeddedIcon("icon_" + std::to_string(ids::kIconQualification) + ".png"));
  m_fields.AddColumn("Field Name");
  m_keywords.AddColumn("Keyword");
  CreateControls();
  BindEvents();
}

void QualAdvanced::CreateControls() {
  const int gap = FromDIP(6);
  auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Qualification:");
  // The sizer's constructor takes no id for the box it makes, so the id is set afterwards.
  group->GetStaticBox()->SetId(ids::kQualificationGroup);
  qualificationEdit = new wxTextCtrl(group->GetStaticBox(), ids::kQualificationEdit, wxString(),
                                     wxDefaultPosition, FromDIP(wxSize(520, 90)), wxTE_MULTILINE);
  group->Add(qualificationEdit, wxSizerFlags(1).Expand().Border(wxALL, gap));

  fieldList = new ModelListCtrl(this, ids::kQualFieldList, &m_fields, wxLC_HRULES | wxLC_VRULES,
                                FromDIP(wxSize(250, 220)));
  keywordList = new ModelListCtrl(this, ids::kQualKeywordList, &m_keywords,
                                  wxLC_HRULES | wxLC_VRULES, FromDIP(wxSize(250, 220)));
  // The label stays empty until OnInitDialog sets its text.
  keywordLabel = new wxStaticText(this, ids::kQualKeywordLabel, wxString());
  auto column = [&](wxWindow* label, ModelListCtrl* list, int addId) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->Add(label, wxSizerFlags().Border(wxBOTTOM, gap));
    box->Add(list, wxSizerFlags(1).Expand());
    box->Add(new wxButton(this, addId, "Add"), wxSizerFlags().Border(wxTOP, gap));
    return box;
  };
  auto* lists = new wxBoxSizer(wxHORIZONTAL);
  lists->Add(column(new wxStaticText(this, wxID_ANY, "Fields:"), fieldList, ids::kQualAddField),
             wxSizerFlags(1).Expand().Border(wxRIGHT, gap));
  lists->Add(column(keywordLabel, keywordList, ids::kQualAddKeyword),
             wxSizerFlags(1).Expand().Border(wxLEFT, gap));

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(group, wxSizerFlags().Expand().Border(wxALL, 2 * gap));
  sizer->Add(OperatorButtons(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 2 * gap));
  sizer->Add(lists, wxSizerFlags(1).Expand().Border(wxALL, 2 * gap));
  sizer->Add(CreateDialogButtons(this, {"OK", "Cancel"}),
             wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 2 * gap));
  SetSizerAndFit(sizer);
  CentreOnParent();
}

wxSizer* QualAdvanced::OperatorButtons() {
  // Two rows of half the buttons each. The number of buttons must be even: 13 would give 13 / 2 =
  // 6 columns, and two rows of 6 have no cell for the last one.
  auto* buttons = new wxGridSizer(2, kOperatorButtonCount / 2, FromDIP(2), FromDIP(2));
  // The qualified name is needed: inside the class, OperatorButtons alone means this method and
  // not the table.
  for (const OperatorButton& button : veltrane::OperatorButtons()) {
    buttons->Add(new wxButton(this, button.id, ToWx(std::string(button.caption)), wxDefaultPosition,
                              wxDefaultSize, wxBU_EXACTFIT),
                 wxSizerFlags().Expand());
  }
  return buttons;
}

void QualAdvanced::BindEvents() {
  Bind(wxEVT_INIT_DIALOG, &QualAdvanced::OnInitDialog, this);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddFieldCommand(); }, ids::kQualAddField);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddValueCommand(); }, ids::kQualAddKeyword);
  Bind(wxEVT_BUTTON, &QualAdvanced::OnClickedOk, this, wxID_OK);
  // Activation is bound on each list, not on the dialog, so that the handler knows which list it
  // came from.
  fieldList->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnAddFieldCommand(); });
  keywordList->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { OnAddValueCommand(); });
  for (const OperatorButton& button : veltrane::OperatorButtons()) {
    // Each handler captures its own copy of the text, because it runs long after this loop has
    // ended.
    const std::string inserts(button.inserts);
    Bind(
        wxEVT_BUTTON, [this, inserts](wxCommandEvent&) { InsertAtCaret(inserts); }, button.id);
  }
  // Focus events do not travel up to the parent window as button events do, so this one is bound
  // on the edit itself.
  qualificationEdit->Bind(wxEVT_KILL_FOCUS, &QualAdvanced::OnKillFocusQualification, this);
}

void QualAdvanced::OnInitDialog(wxInitDialogEvent& event) {
  event.Skip();
  // Until the edit has lost the focus once, insertions go to the start of the text.
  m_selectionStart = m_selectionEnd = 0;
  LoadFields();
  keywordLabel->SetLabel("Keywords:");
  {
    // The braces end the batch before the columns are sized to their rows below.
    ListModel::Batch batch(m_keywords);
    for (std::string_view keyword : QualificationKeywords()) {
      m_keywords.AppendRow({std::string(keyword)});
    }
  }
  fieldList->AutoSizeColumns(0);
  keywordList->AutoSizeColumns(0);
  // ChangeValue sets the text without sending a text event, unlike SetValue.
  qualificationEdit->ChangeValue(ToWx(m_request.qualification));
}

// A statement the server refuses has shown its "Status List" dialog; the field list then stays
// empty while the keywords and operators still work.
void QualAdvanced::LoadFields() {
  arapi::ARValueListList rows;
  RunSQL(QualificationFieldsSql(m_request.primaryForm), &rows, m_request.control, {}, true);
  ListModel::Batch batch(m_fields);
  m_fields.DeleteAllRows();
  for (int row = 0; row < static_cast<int>(rows.numItems()); ++row) {
    m_fields.AppendRow({GetSQLText(row, 0, rows)});
  }
}

// A click on a button or list moves the focus before its command runs, so the selection is noted
// here, at the moment the edit loses it.
void QualAdvanced::OnKillFocusQualification(wxFocusEvent& event) {
  event.Skip();
  qualificationEdit->GetSelection(&m_selectionStart, &m_selectionEnd);
}

// Replaces the remembered selection, not the current one. InsertionBetween decides the final text
// from the characters on either side and says how long the piece is and where the caret belongs in
// it.
void QualAdvanced::InsertAtCaret(const std::string& text) {
  const long last = qualificationEdit->GetLastPosition();
  // The two ends are put in order and kept within the text: a remembered 8 and 3 in a text of 5
  // characters give start 3 and end 5.
  const long start = std::clamp(std::min(m_selectionStart, m_selectionEnd), 0L, last);
  const long end = std::clamp(std::max(m_selectionStart, m_selectionEnd), 0L, last);
  // At either end of the text there is no neighbour, and an empty string stands for it.
  const std::string before = start > 0 ? FromWx(qualificationEdit->GetRange(start - 1, start)) : "";
  const std::string after = end < last ? FromWx(qualificationEdit->GetRange(end, end + 1)) : "";
  const InsertPiece piece = InsertionBetween(before, after, text);
  qualificationEdit->Replace(start, end, ToWx(piece.text));
  // The next insertion goes behind the whole piece, even where the caret is put inside it: start 4
  // and length 7 give 11. If the edit loses the focus first, the real caret position replaces this
  // value.
  m_selectionStart = m_selectionEnd = start + static_cast<long>(piece.length);
  qualificationEdit->SetFocus();
  const long caret = start + static_cast<long>(piece.caret);
  qualificationEdit->SetInsertionPoint(caret);
  qualificationEdit->ShowPosition(caret);
}

void QualAdvanced::OnAddFieldCommand() {
  // Several selected rows follow one another in the text, because InsertAtCaret moves the
  // remembered position on each time. With no row selected nothing is inserted.
  for (int row : m_fields.SelectedRows()) {
    InsertAtCaret(FieldReference(std::string(m_fields.CellText(row, 0)), m_request.fieldDelimiter));
  }
}

void QualAdvanced::OnAddValueCommand() {
  for (int row : m_keywords.SelectedRows()) InsertAtCaret(std::string(m_keywords.CellText(row, 0)));
}

// Until this runs the request keeps the text the dialog was opened with, so Qualification() still
// gives that text after Cancel.
void QualAdvanced::AcceptQualification() {
  m_request.qualification = FromWx(qualificationEdit->GetValue());
}

void QualAdvanced::OnClickedOk(wxCommandEvent&) {
  AcceptQualification();
  EndModal(wxID_OK);
}

}  // namespace veltrane
