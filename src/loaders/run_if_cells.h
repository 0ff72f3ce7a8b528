#pragma once
// The Run If column of one search of workflow: the readable text of each row's qualification on
// its form. The server formats each form and stored qualification once; every row that holds
// them takes the kept text, read by the row's own cells without copying them.

#include <string>

#include "arvocab/ar_types.h"
#include "loaders/loader_skeleton.h"
#include "loaders/qualification_texts.h"

namespace veltrane {

class RunIfCells {
 public:
  /// The server's formatting of a stored qualification on a form (FormatQualification for
  /// active links, FormatFilterQualification for filters and escalations).
  using Format = std::string (*)(arapi::ARControlStruct control, const std::string& form,
                                 const std::string& encodedQualification);

  /// The cells of the form's name and the stored qualification in the search's rows, and the
  /// list's Run If column.
  RunIfCells(const LoaderTarget& target, Format format, int formColumn, int qualificationColumn,
             int listColumn);

  /// The row's Run If text into text; empty when the list's column is hidden.
  void TextInto(const SqlRow& row, std::string& text);
  /// Lets go of the texts kept so far.
  void LetGo();

 private:
  const LoaderTarget& m_target;
  Format m_format;
  int m_formColumn;
  int m_qualificationColumn;
  int m_listColumn;
  ShownColumns m_shown;
  QualificationTexts m_texts;
  std::string m_formRoom, m_qualificationRoom;  // for cells that hold no text
};

}  // namespace veltrane
