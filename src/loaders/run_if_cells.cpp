/*
 * Gives the Run If text of a row, asking the formatter only once for each pair of form and
 * qualification while the texts are kept.
 */
#include "loaders/run_if_cells.h"

#include <string_view>

namespace veltrane {

RunIfCells::RunIfCells(const LoaderTarget& target, Format format, int formColumn,
                       int qualificationColumn, int listColumn)
    : m_target(target),
      m_format(format),
      m_formColumn(formColumn),
      m_qualificationColumn(qualificationColumn),
      m_listColumn(listColumn),
      m_shown(target.shown) {}

// The server's reply is the same for the same form and qualification.
void RunIfCells::TextInto(const SqlRow& row, std::string& text) {
  // A column that is not shown costs no formatting; the text is cleared so that nothing of an
  // earlier row stays.
  if (!m_shown(m_listColumn)) {
    text.clear();
    return;
  }
  const std::string_view form = row.TextView(m_formColumn, m_formRoom);
  const std::string_view qualification = row.TextView(m_qualificationColumn, m_qualificationRoom);
  // The function runs only for a pair not kept yet, so the counter counts formatter calls and not
  // rows.
  text.assign(m_texts.Get(form, qualification, [&] {
    m_target.Count(&LoaderCounts::qualifications);
    return m_format(m_target.control, std::string(form), std::string(qualification));
  }));
}

// Drops the kept texts; a later TextInto would format them anew.
void RunIfCells::LetGo() { m_texts = QualificationTexts(); }

}  // namespace veltrane
