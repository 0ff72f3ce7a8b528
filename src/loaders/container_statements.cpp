/*
 * Builds the SQL text of the container searches from a table of kinds. Each public function adds
 * at most a condition or a ninth column and leaves the rest to Statement, which chooses between
 * the guides' join and the plain read of arcontainer. The column order there must agree with
 * GuideColumn and ContainerColumn, by which the rows are read.
 */
#include "loaders/container_statements.h"

#include "common/ar/sql_text.h"

namespace veltrane {
namespace {

// ContainerKindOf hands out pointers into this table, which stay valid for the whole run of the
// program. The last number of each entry must match the cell in which ContainerListRow puts the
// permissions.
constexpr ContainerKind kKinds[] = {
    {ObjectType::ActiveLinkGuides, 1, "Active Link Guides", true, 5,
     "Searching for Empty Active Link Guides.....", 6},
    {ObjectType::FilterGuides, 4, "Filter Guides", true, 3,
     "Searching for Empty Filter Guides.....", -1},
    {ObjectType::Applications, 2, "Applications", false, 0, nullptr, 5},
    {ObjectType::PackingLists, 3, "Packing Lists", false, 0, nullptr, 5},
    {ObjectType::WebServices, 5, "Web Services", false, 0, nullptr, 5},
};

// The statement of the kind with the condition after its own and the text column, if any,
// after its eight columns.
std::string Statement(const ContainerKind& kind, const std::string& condition,
                      const std::string& textColumn = {}) {
  const std::string type = std::to_string(kind.containerType);
  // The condition stands before "%s", so the View By condition comes last in the WHERE clause,
  // ahead of ORDER BY. The ordering also keeps the rows of one guide together, on which the Empty
  // Guides search relies.
  if (kind.guide) {
    // The double blank before "AND b.ownerObjId" is the server's long-standing spelling.
    return "SELECT a.name, a.label, a.description, a.helpText, a.containerId, a.timestamp, "
           "c.name, a.lastChanged" +
           textColumn +
           " FROM arcontainer a, cntnr_ownr_obj b, arschema c WHERE a.containerType = " + type +
           " AND b.containerId = a.containerId  AND b.ownerObjId = c.schemaId" + condition +
           " %s ORDER BY a.name";
  }
  // This form has no "%s" and no join. It too selects eight columns, so an added text column has
  // index 8 in both forms.
  return "SELECT name, containerId, label, description, objProp, helpText, timestamp, "
         "lastChanged" +
         textColumn + " FROM arcontainer WHERE containerType = " + type + condition;
}

// The column names differ only in their alias.
std::string Column(const ContainerKind& kind, const char* name) {
  // The guides' join has a name column in both a and c, so a bare name would be ambiguous there.
  return (kind.guide ? "a." : "") + std::string(name);
}

}  // namespace

const ContainerKind* ContainerKindOf(ObjectType objectType) {
  for (const ContainerKind& kind : kKinds) {
    if (kind.objectType == objectType) return &kind;
  }
  return nullptr;
}

std::string ContainersStatement(const ContainerKind& kind) { return Statement(kind, ""); }

std::string ContainersModifiedByStatement(const ContainerKind& kind, const std::string& user) {
  // The condition opens with AND because the statement already has a WHERE clause. A user O'Neil
  // is compared as 'O''Neil'.
  return Statement(kind, " AND " + Column(kind, "lastChanged") + " = '" + SqlQuoted(user) + "'");
}

std::string ContainersModifiedSinceStatement(const ContainerKind& kind, std::int64_t time) {
  // The cast wraps modulo 2 to the power 32: 4294967296 becomes 0 and -1 becomes 4294967295.
  return Statement(kind, " AND " + Column(kind, "timestamp") +
                             " >= " + std::to_string(static_cast<std::uint32_t>(time)));
}

std::string ContainersByNameStatement(const ContainerKind& kind, const std::string& pattern) {
  return Statement(kind, " AND " + Column(kind, "name") + " LIKE '" + SqlQuoted(pattern) + "'");
}

std::optional<std::string> ContainersTextStatement(const ContainerKind& kind,
                                                   std::string_view criterion) {
  const char* column = criterion == "Help Text"        ? "helpText"
                       : criterion == "Change History" ? "changeDiary"
                                                       : nullptr;
  if (column == nullptr) return std::nullopt;
  // For "Help Text" the column is selected twice, once for the list and once as the searched text,
  // so that the row test can read index 8 for either criterion.
  return Statement(kind, "", ", " + Column(kind, column));
}

std::string HeldReferencesStatement(const ContainerKind& kind, const std::string& containerId) {
  // The id is inserted as it comes, so the caller must have made sure that it is a number, as
  // GuideIsEmpty does.
  return "SELECT containerId FROM arreference WHERE referenceType = " +
         std::to_string(kind.heldReferenceType) + " AND containerId = " + containerId;
}

}  // namespace veltrane
