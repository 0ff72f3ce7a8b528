/*
 * Turns the hits of a search into the rows of the results list and the closing message. Both take
 * the number of hits from Count().
 */
#include "references/field_ref_hits.h"

#include <fmt/format.h>

namespace veltrane {
namespace {

// A long list (a server that went away answers nothing for every form) is cut after a few lines.
void AppendLines(const std::vector<std::string>& lines, std::string& text) {
  // Twelve lines are shown as ten and "... and 2 more"; exactly ten are shown without that ending.
  constexpr std::size_t kShown = 10;
  for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) text += "\n" + lines[i];
  if (lines.size() > kShown) text += fmt::format("\n... and {} more", lines.size() - kShown);
}

}  // namespace

std::vector<std::vector<std::string>> FieldRefResultRows(const FieldRefHits& hits) {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(hits.Count());
  for (const CRefActiveLinks& hit : hits.activeLinks) {
    // An active link hit carries no type, so the text is fixed here; the other hits bring theirs.
    rows.push_back({"Active Link", hit.objectName, hit.result});
  }
  for (const CRefFilters& hit : hits.filters) {
    rows.push_back({hit.objectType, hit.objectName, hit.result});
  }
  return rows;
}

std::string ReferencesFoundText(const FieldRefHits& hits) {
  // An unread part or a stage ended early may hide further hits, so the exact count is given only
  // when both lists are empty.
  if (hits.unread.empty() && hits.endedEarly.empty()) {
    return fmt::format("{} reference(s) found.", hits.Count());
  }
  std::string text = fmt::format("At least {} reference(s) found.", hits.Count());
  if (!hits.unread.empty()) {
    text += "\n\nThese could not be read, and were not searched:";
    AppendLines(hits.unread, text);
  }
  if (!hits.endedEarly.empty()) {
    text += "\n\nThese searches were ended early:";
    AppendLines(hits.endedEarly, text);
  }
  return text;
}

}  // namespace veltrane
