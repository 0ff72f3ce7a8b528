#pragma once
// What a Field References search finds: one hit per place of a workflow object that names the
// field, active links apart from filters and escalations, in the order found; and the rows and
// the closing message the window shows of them.

#include <string>
#include <vector>

namespace veltrane {

/// A place of an active link that names the field.
struct CRefActiveLinks {
  std::string objectName;  ///< the active link
  std::string result;      ///< where: "Runif", "If Action 3: Run Process", ...
  bool operator==(const CRefActiveLinks&) const = default;
};

/// A place of a filter, an escalation or a menu that names the field.
struct CRefFilters {
  std::string objectName;
  std::string result;
  std::string objectType;  ///< "Filter", "Escalation" or "Menu"
  bool operator==(const CRefFilters&) const = default;
};

/// The hits of one search, and what it could not read.
struct FieldRefHits {
  std::vector<CRefActiveLinks> activeLinks;
  std::vector<CRefFilters> filters;  ///< filters, escalations and menus
  /// What could not be read, one line each ("the active links of HD Incident: <reason>");
  /// the hits are then only those of what could be read.
  std::vector<std::string> unread;
  /// The stages the person ended early with Stop or Cancel ("Searching Related Workflow").
  std::vector<std::string> endedEarly;

  std::size_t Count() const { return activeLinks.size() + filters.size(); }
};

/// The rows of the results list: "Active Link", name, result for each active link hit, then
/// the filter and escalation hits with their type text.
std::vector<std::vector<std::string>> FieldRefResultRows(const FieldRefHits& hits);

/// The message that closes a search: "%d reference(s) found." when everything was read;
/// otherwise "At least %d reference(s) found." followed by what could not be read or was
/// ended early.
std::string ReferencesFoundText(const FieldRefHits& hits);

}  // namespace veltrane
