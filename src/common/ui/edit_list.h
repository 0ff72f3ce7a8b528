#pragma once
// Lists whose cells the person edits in place: a small editor opens exactly over a cell and
// writes its text back when the edit ends (Enter, Esc or a click elsewhere). Enter and Esc end
// only the edit, never the dialog around the list.

#include <wx/textctrl.h>

#include <functional>
#include <optional>
#include <string>

#include "common/list/in_place_edit.h"
#include "common/ui/model_list_ctrl.h"

namespace veltrane {

class InPlaceEditList;

/// The editor over one cell. It ends itself when it loses the focus.
class CEditItem : public wxTextCtrl {
 public:
  CEditItem(InPlaceEditList& list, int row, int column, const std::string& text, const wxRect& rect,
            long alignment);

  int Row() const { return m_row; }
  int Column() const { return m_column; }
  /// Ends the edit: with the text, or with none when cancelled (Esc).
  void Finish(bool cancelled);
  /// The list goes away: the edit ends without telling it.
  void Abandon() { m_finished = true; }

 private:
  void OnCharHook(wxKeyEvent& event);
  void OnText(wxCommandEvent& event);
  void OnKillFocus(wxFocusEvent& event);

  InPlaceEditList& m_list;
  int m_row;
  int m_column;
  bool m_finished = false;
};

/// A list whose cells open an editor on a click (or a double click).
class InPlaceEditList : public ModelListCtrl {
 public:
  enum class StartOn { Click, DoubleClick };

  InPlaceEditList(wxWindow* parent, wxWindowID id, StartOn startOn, EditableColumns editable,
                  bool selectWholeText, long style = 0, const wxSize& size = wxDefaultSize);
  ~InPlaceEditList() override;

  /// Opens the editor over a cell; null when the column may not be edited or the row does not
  /// exist.
  CEditItem* EditCell(int row, int column);
  /// The open editor, null when none.
  CEditItem* Editor() const { return m_editor; }
  /// Called after every edit has ended and its rule was applied.
  void SetAfterEdit(std::function<void()> afterEdit) { m_afterEdit = std::move(afterEdit); }

  EditableColumns& Editable() { return m_editable; }

 protected:
  /// Applies the end of an edit to the model: the text (none after Esc) into the cell.
  virtual void EndLabelEdit(int row, int column, const std::optional<std::string>& text);

 private:
  friend class CEditItem;
  void EditEnded(CEditItem& editor, const std::optional<std::string>& text);
  /// Ends the editor's edit with its text and opens the next editable cell of its row (the one
  /// before when backward); back to the list when there is none or the row went.
  void EditNextCell(CEditItem& editor, bool backward);
  void OnClick(wxMouseEvent& event);
  void OnListKeyDown(wxListEvent& event);

  StartOn m_startOn;
  EditableColumns m_editable;
  bool m_selectWholeText;
  CEditItem* m_editor = nullptr;
  std::function<void()> m_afterEdit;
};

/// The list of saved SQL commands: an edit starts on a double click with the whole text
/// selected; columns 0 to 2 are edited when their flags allow.
class CEditSQLList : public InPlaceEditList {
 public:
  CEditSQLList(wxWindow* parent, wxWindowID id, const wxSize& size = wxDefaultSize);
};

}  // namespace veltrane
