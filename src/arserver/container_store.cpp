/*
 * Writes each container twice, as one encoded definition and as rows of plain columns, and reads
 * it back by filtering on the rows and decoding the definition. ContainerWriter::Put runs in a
 * fixed order: Check resolves the names to ids without writing, the definition is stored and
 * yields the container's id, and Derive rebuilds the rows under that id. Reading goes through
 * SelectContainers, which ReadContainers and both forms of VisitContainers wrap with different
 * callbacks. Since a read joins both shapes, a container whose arcontainer row is missing is not
 * found by it.
 */
#include "arserver/container_store.h"

#include <iterator>
#include <set>

#include "arserver/definition_codec.h"
#include "arserver/display_properties.h"
#include "arserver/form_store.h"
#include "arserver/name_limits.h"
#include "arvocab/ar_errors.h"

namespace arserver {
namespace {

using namespace arapi;

// The AR table that holds each kind of object a container may name, and its id column.
struct NamedKind {
  // The look-up key, compared with the type of a reference.
  std::uint32_t referenceType;
  // The word for the object in refusal messages.
  const char* what;
  // Table and column go into the SQL text itself, as an identifier cannot be bound, so they must
  // stay fixed names from this list.
  const char* table;
  const char* idColumn;
};
// The position in this array is also the position of the prepared look-up in m_ids, so a kind
// added here gets its statement from the constructor without further change.
constexpr NamedKind kNamedKinds[] = {
    {AR_REFERENCE_SCHEMA, "form", "arschema", "schemaId"},
    {AR_REFERENCE_FILTER, "filter", "filter", "filterId"},
    {AR_REFERENCE_ESCALATION, "escalation", "escalation", "escalationId"},
    {AR_REFERENCE_ACTLINK, "active link", "actlink", "actlinkId"},
    {AR_REFERENCE_CONTAINER, "container", "arcontainer", "containerId"},
    {AR_REFERENCE_CHAR_MENU, "menu", "char_menu", "charMenuId"},
};

// Null for a type that is not listed, which includes the markers; Check therefore asks IsMarker
// first.
const NamedKind* KindOf(std::uint32_t referenceType) {
  for (const auto& kind : kNamedKinds) {
    if (kind.referenceType == referenceType) return &kind;
  }
  return nullptr;
}

// Markers take a place in the reference list but point to no object, so they are never looked up
// and are stored with the object id 0.
bool IsMarker(std::uint32_t referenceType) {
  return referenceType == AR_REFERENCE_GUIDE_LABEL ||
         referenceType == AR_REFERENCE_APPLICATION_FORM ||
         referenceType == AR_REFERENCE_APPLICATION_PRIMARY_FORM;
}

// The result is always false, so that a check can add its status and leave in one return
// statement.
bool Refuse(ARStatusList* status, const ARContainerDefinition& container, const std::string& why) {
  AddARError(status, ARError::DefinitionInconsistent, container.name + ": " + why);
  return false;
}

}  // namespace

ContainerWriter::ContainerWriter(Database& db)
    : m_db(db),
      m_containers(db, "sv_container", "containerId"),
      m_arcontainer(
          db.Prepare("INSERT OR REPLACE INTO arcontainer (containerId, name, containerType, label, "
                     "description, objProp, helpText, timestamp, lastChanged, changeDiary) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")),
      m_owner(db.Prepare("INSERT INTO cntnr_ownr_obj (containerId, ownerObjId) VALUES (?1, ?2)")),
      m_reference(db.Prepare("INSERT INTO arreference (containerId, referenceOrder, referenceType, "
                             "referenceObjId) VALUES (?1, ?2, ?3, ?4)")),
      m_clearOwners(db.Prepare("DELETE FROM cntnr_ownr_obj WHERE containerId = ?1")),
      m_clearReferences(db.Prepare("DELETE FROM arreference WHERE containerId = ?1")) {
  // Filled in the order of kNamedKinds, because IdOf uses one index for both.
  for (const auto& kind : kNamedKinds) {
    m_ids.push_back(db.Prepare(std::string("SELECT ") + kind.idColumn + " FROM " + kind.table +
                               " WHERE name = ?1"));
  }
}

// None means either that the type has no table or that no object has the name. Check tells the two
// apart by calling KindOf before this.
std::optional<std::int64_t> ContainerWriter::IdOf(std::uint32_t referenceType,
                                                  const std::string& name) {
  for (std::size_t i = 0; i < std::size(kNamedKinds); ++i) {
    if (kNamedKinds[i].referenceType != referenceType) continue;
    auto& select = m_ids[i];
    select.Reset();
    select.Bind(1, name);
    std::optional<std::int64_t> id;
    if (select.Step()) id = select.Int(0);
    // Resetting ends the read as soon as the id is copied out, so the statement does not stay open
    // on the table while Put goes on to write.
    select.Reset();
    return id;
  }
  return std::nullopt;
}

// Only reads the database. The ids are appended in the order of the definition's lists, and on
// success referenced has exactly one element for each reference, which Derive relies on. Put
// passes both vectors in empty; after a refusal they may be partly filled and are not to be used.
bool ContainerWriter::Check(const ARContainerDefinition& container,
                            std::vector<std::int64_t>* owners,
                            std::vector<std::int64_t>* referenced, ARStatusList* status) {
  if (!NameFits(container.name, kMaxNameLength)) {
    AddARError(status, ARError::BadArgument,
               NameLengthProblem("container", container.name, kMaxNameLength));
    return false;
  }
  // A range test is enough because the five types are the consecutive numbers 1 to 5 that the
  // message lists.
  if (container.type < AR_CONTAINER_GUIDE || container.type > AR_CONTAINER_WEB_SERVICE) {
    return Refuse(status, container,
                  "the type is 1 (active link guide), 2 (application), 3 (packing list), 4 "
                  "(filter guide) or 5 (web service)");
  }
  // Owner names are compared exactly as given. With the owners A, B, A the third is refused,
  // before it is looked up.
  std::set<std::string> seen;
  for (const auto& form : container.ownerForms.nameList) {
    if (!seen.insert(form).second)
      return Refuse(status, container, "\"" + form + "\" owns it twice");
    const auto id = IdOf(AR_REFERENCE_SCHEMA, form);
    if (!id) return Refuse(status, container, "the form \"" + form + "\" does not exist");
    owners->push_back(*id);
  }
  for (const auto& reference : container.references.referenceList) {
    if (IsMarker(reference.type)) {
      if (!reference.name.empty()) {
        return Refuse(status, container,
                      "a label or form marker names no object (\"" + reference.name + "\")");
      }
      if (reference.type == AR_REFERENCE_GUIDE_LABEL && reference.label.empty()) {
        return Refuse(status, container, "a guide label has a text");
      }
      // The 0 keeps the ids in step with the references: a label followed by a filter with id 12
      // gives 0, 12. Without it the filter's id would land in the label's row.
      referenced->push_back(0);
      continue;
    }
    // Asked before the look-up so that an unknown type gets its own message, and so that kind can
    // be used to word the one about a missing object.
    const NamedKind* kind = KindOf(reference.type);
    if (kind == nullptr) {
      return Refuse(status, container,
                    "the reference type " + std::to_string(reference.type) + " is not known");
    }
    const auto id = IdOf(reference.type, reference.name);
    if (!id) {
      return Refuse(
          status, container,
          std::string("the ") + kind->what + " \"" + reference.name + "\" does not exist");
    }
    referenced->push_back(*id);
  }
  return true;
}

// A refusal by Check leaves the database untouched, but a failure after that may leave some of the
// writes done, and the caller has to roll back its transaction. Containers must be stored after
// those they refer to; a new container cannot refer to itself either, since the look-up runs
// before its own row exists.
bool ContainerWriter::Put(const ARContainerDefinition& container, ARStatusList* status) {
  std::vector<std::int64_t> owners, referenced;
  if (!Check(container, &owners, &referenced, status)) return false;
  // Derive runs only when there is an id. The message is the connection's latest error, so no
  // other database call may come between the failure and this status.
  const auto id = m_containers.Put(container.name, EncodeContainer(container));
  if (!id || !Derive(*id, container, owners, referenced)) {
    AddARError(status, ARError::StoreFailed, container.name + ": " + sqlite3_errmsg(m_db.Handle()));
    return false;
  }
  return true;
}

// Expects vectors made by Check from the same definition. Stops at the first statement that fails
// and leaves the error on the connection for Put to report.
bool ContainerWriter::Derive(std::int64_t id, const ARContainerDefinition& c,
                             const std::vector<std::int64_t>& owners,
                             const std::vector<std::int64_t>& referenced) {
  // The rows are inserted anew below, so those of a replaced container must go first. Otherwise a
  // container cut from five references to three would keep the last two.
  for (auto* clear : {&m_clearOwners, &m_clearReferences}) {
    clear->Reset();
    if (!clear->Bind(1, id).Run()) return false;
  }
  const auto& info = c.info;
  m_arcontainer.Reset();
  m_arcontainer.Bind(1, id).Bind(2, c.name).Bind(3, c.type);
  m_arcontainer.BindTextOrNull(4, c.label).BindTextOrNull(5, c.description);
  // A container without properties passes an empty text here, not the encoding of an empty list.
  m_arcontainer.BindTextOrNull(6, info.objPropList.props.empty()
                                      ? std::string()
                                      : EncodeDisplayProperties(info.objPropList));
  m_arcontainer.BindTextOrNull(7, info.helpText).Bind(8, info.timestamp);
  m_arcontainer.BindTextOrNull(9, info.lastChanged).BindTextOrNull(10, info.changeDiary);
  if (!m_arcontainer.Run()) return false;
  for (const auto owner : owners) {
    m_owner.Reset();
    if (!m_owner.Bind(1, id).Bind(2, owner).Run()) return false;
  }
  const auto& references = c.references.referenceList;
  // The order counts from 0 and includes the markers, so a label keeps its place between the
  // objects around it.
  for (std::size_t i = 0; i < references.size(); ++i) {
    m_reference.Reset();
    if (!m_reference.Bind(1, id)
             .Bind(2, static_cast<std::int64_t>(i))
             .Bind(3, references[i].type)
             .Bind(4, referenced[i])
             .Run()) {
      return false;
    }
  }
  return true;
}

namespace {

// ?1 names the containers asked for (a JSON array), or is unused for all of them; the filter's
// values are bound to ?2 to ?7.
void SelectContainers(
    Database& db, const std::vector<std::string>& names, const ContainerFilter& filter,
    ContainerParts parts,
    const std::function<void(std::int64_t, std::optional<ARContainerDefinition>&)>& visit) {
  // ?2 to ?7 are the filter's; every value is bound.
  const std::string conditions =
      " AND c.containerId = s.containerId AND (?2 = 0 OR c.containerType IN "
      "(SELECT value FROM json_each(?3))) AND c.timestamp >= ?4 AND (?5 = 0 OR EXISTS "
      "(SELECT 1 FROM cntnr_ownr_obj o, arschema f WHERE o.containerId = c.containerId AND "
      "f.schemaId = o.ownerObjId AND f.name IN (SELECT value FROM json_each(?6))) OR (?7 = 1 AND "
      "NOT EXISTS (SELECT 1 FROM cntnr_ownr_obj o WHERE o.containerId = c.containerId)))";
  // No names means every container that passes the filter, not none; callers that mean none must
  // not come here.
  const bool all = names.empty();
  // All the containers of some forms are found from the forms: going through every container
  // and asking each for its owners took a form's guides a scan of the whole server, which a
  // page of every form repeated.
  const bool ownedOnly = all && filter.byOwner && !filter.unowned;
  // Each of the three texts uses all of ?1 to ?7, so the same binds fit whichever is chosen. In
  // the first, ?5 = 1 and ?7 = 0 always hold and only keep those parameters present. Column 0 is
  // the position in the list of names, or the bound 0 when there is no list.
  const LentStatement select = db.Cached(
      ownedOnly
          ? "SELECT ?1, s.definition FROM sv_container s, arcontainer c WHERE c.containerId IN "
            "(SELECT o.containerId FROM cntnr_ownr_obj o, arschema f WHERE o.ownerObjId = "
            "f.schemaId AND f.name IN (SELECT value FROM json_each(?6))) AND c.containerId = "
            "s.containerId AND (?2 = 0 OR c.containerType IN (SELECT value FROM json_each(?3))) "
            "AND c.timestamp >= ?4 AND ?5 = 1 AND ?7 = 0 ORDER BY s.name"
      : all ? "SELECT ?1, s.definition FROM sv_container s, arcontainer c WHERE 1" + conditions +
                  " ORDER BY s.name"
            // CROSS JOIN walks the names in their order, so that the containers come in it.
            : "SELECT j.key, s.definition FROM json_each(?1) j CROSS JOIN sv_container s, "
              "arcontainer c WHERE s.name = j.value" +
                  conditions);
  // Builds a JSON array by hand: the types 1 and 4 give [1,4]. A size above 1 means that a number
  // already follows the bracket. Without types it is [], which ?2 = 0 keeps from being consulted.
  std::string types = "[";
  for (const auto type : filter.types) {
    if (types.size() > 1) types += ',';
    types += std::to_string(type);
  }
  types += ']';
  select->Bind(1, all ? std::string("0") : JsonArray(names));
  select->Bind(2, filter.types.empty() ? 0 : 1).Bind(3, types);
  select->Bind(4, filter.changedSince).Bind(5, filter.byOwner ? 1 : 0);
  // With byOwner set, no owner forms and unowned false, nothing matches; with unowned true, just
  // the containers without an owner do.
  select->Bind(6, JsonArray(filter.ownerForms)).Bind(7, filter.unowned ? 1 : 0);
  while (select->Step()) {
    const Blob blob = select->Blob(1);
    auto container =
        parts == ContainerParts::Whole ? DecodeContainer(blob) : DecodeContainerHead(blob);
    // Called even when decoding gave none, so the visitor must test the container before using it.
    // It gets a reference to this row's own object and may move from it.
    visit(select->Int(0), container);
  }
}

}  // namespace

std::vector<std::optional<ARContainerDefinition>> ReadContainers(
    Database& db, const std::vector<std::string>& names, const ContainerFilter& filter,
    ContainerParts parts) {
  // One empty place for each name asked for. The names B, X, A with X missing give B, none, A;
  // without names the vector starts empty and grows.
  std::vector<std::optional<ARContainerDefinition>> result(names.size());
  SelectContainers(db, names, filter, parts,
                   [&](std::int64_t index, std::optional<ARContainerDefinition>& container) {
                     if (names.empty()) {
                       result.push_back(std::move(container));
                     } else {
                       result[static_cast<std::size_t>(index)] = std::move(container);
                     }
                   });
  return result;
}

void VisitContainers(Database& db, const ContainerFilter& filter, ContainerParts parts,
                     const std::function<void(std::optional<ARContainerDefinition>&)>& visit) {
  // The index is dropped, as it is 0 for each container when no names are given.
  SelectContainers(
      db, {}, filter, parts,
      [&](std::int64_t, std::optional<ARContainerDefinition>& container) { visit(container); });
}

void VisitContainers(
    Database& db, const std::vector<std::string>& names, const ContainerFilter& filter,
    ContainerParts parts,
    const std::function<void(std::size_t, std::optional<ARContainerDefinition>&)>& visit) {
  // An empty list would make SelectContainers visit all containers, where here it asks for none.
  if (names.empty()) return;
  // A name that is missing or filtered out causes no call, so the indexes may skip numbers; a name
  // listed twice is visited twice, once for each place.
  SelectContainers(db, names, filter, parts,
                   [&](std::int64_t index, std::optional<ARContainerDefinition>& container) {
                     visit(static_cast<std::size_t>(index), container);
                   });
}

}  // namespace arserver
