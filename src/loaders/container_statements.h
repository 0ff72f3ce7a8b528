#pragma once
// The five kinds of container a server window lists (active link guides, filter guides,
// applications, packing lists, web services) and the SQL of their searches. The guides'
// statements join their owning forms (one row per guide and form, ordered by name; the last
// "%s" takes the View By condition on c.schemaId); the others read arcontainer alone.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/object_type.h"

namespace veltrane {

/// What tells one container kind from another.
struct ContainerKind {
  ObjectType objectType;
  int containerType;       ///< the containerType column's code
  const char* pluralName;  ///< "Active Link Guides", for the progress text
  bool guide;              ///< joins its owning forms and honours View By
  /// Empty Guides: the arreference type of the objects a guide holds (5 active links, 3
  /// filters), and the progress text of that search; 0 and null for the other kinds.
  int heldReferenceType;
  const char* emptyGuidesText;
  int permissionsColumn;  ///< the list column of the permission text; -1: none
};

/// The kind of the object type; null for a type that is no container kind.
const ContainerKind* ContainerKindOf(ObjectType objectType);

/// The columns of the guides' statements.
namespace GuideColumn {
inline constexpr int Name = 0;
inline constexpr int Label = 1;
inline constexpr int Description = 2;
inline constexpr int HelpText = 3;
inline constexpr int Id = 4;
inline constexpr int Timestamp = 5;
inline constexpr int OwningForm = 6;
inline constexpr int LastChanged = 7;
inline constexpr int SearchedText = 8;  ///< the text searches only
}  // namespace GuideColumn

/// The columns of the statements of applications, packing lists and web services.
namespace ContainerColumn {
inline constexpr int Name = 0;
inline constexpr int Id = 1;
inline constexpr int Label = 2;
inline constexpr int Description = 3;
inline constexpr int Properties = 4;
inline constexpr int HelpText = 5;
inline constexpr int Timestamp = 6;
inline constexpr int LastChanged = 7;
inline constexpr int SearchedText = 8;  ///< the text searches only
}  // namespace ContainerColumn

/// "All" (guides: also "Empty Guides", which reads the same rows).
std::string ContainersStatement(const ContainerKind& kind);
/// Last changed by user (its quotes doubled here).
std::string ContainersModifiedByStatement(const ContainerKind& kind, const std::string& user);
/// Changed at or after time (seconds since 1970, its low 32 bits).
std::string ContainersModifiedSinceStatement(const ContainerKind& kind, std::int64_t time);
/// Names LIKE the pattern as typed (its quotes doubled here; % and _ are the person's).
std::string ContainersByNameStatement(const ContainerKind& kind, const std::string& pattern);
/// "Change History" or "Help Text": every container of the kind with that text as column 8;
/// no value for another criterion.
std::optional<std::string> ContainersTextStatement(const ContainerKind& kind,
                                                   std::string_view criterion);

/// The references of the held type of the guide with the id (the server's decimal text): no
/// row for a guide that holds none.
std::string HeldReferencesStatement(const ContainerKind& kind, const std::string& containerId);

}  // namespace veltrane
