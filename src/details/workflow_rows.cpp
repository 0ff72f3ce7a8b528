/*
 * Maps a double-clicked row to the details window it opens by comparing the page's kind text with
 * the field kind first and then with five object kinds; it only builds the request and opens
 * nothing itself.
 */
#include "details/workflow_rows.h"

#include <array>

namespace veltrane {

std::optional<DetailsOpening> WorkflowRowOpening(const std::string& pageKind,
                                                 const std::string& formName,
                                                 const std::vector<std::string>& cells,
                                                 const arapi::ARControlStruct& control) {
  if (cells.empty()) return std::nullopt;
  if (pageKind == kWorkflowFieldKind) {
    // A field is requested by two cells, so a row holding just one opens nothing.
    if (cells.size() < 2) return std::nullopt;
    return DetailsOpening{DetailsKind::Field,
                          FieldDetailsRequest(control, cells[0], cells[1], formName)};
  }
  using enum DetailsKind;
  for (DetailsKind kind :
       std::array{ActiveLink, Filter, Escalation, ActiveLinkGuide, FilterGuide}) {
    if (pageKind == DetailsKindName(kind)) {
      return DetailsOpening{kind, NamedDetailsRequest(kind, control, cells[0])};
    }
  }
  return std::nullopt;
}

}  // namespace veltrane
