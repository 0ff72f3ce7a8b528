#pragma once
// Containers: stored whole in sv_container and derived into arcontainer, cntnr_ownr_obj (the
// forms that own them) and arreference (what they hold, in order, by the ids of the AR tables)
// in the same transaction.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arserver/sqlite_database.h"
#include "arserver/stored_definitions.h"
#include "arvocab/ar_container_definitions.h"

namespace arserver {

/// Stores containers, replacing one of the same name (its id is kept). Holds its prepared
/// statements; the caller owns the transaction.
class ContainerWriter {
 public:
  explicit ContainerWriter(Database& db);
  /// False and a status when the container is not consistent (a name empty or too long, an
  /// unknown type or reference kind, an owner form twice, a label without text, a marker with
  /// a name), refers to a form or object that does not exist, or the database fails.
  bool Put(const arapi::ARContainerDefinition& container, arapi::ARStatusList* status);

 private:
  bool Check(const arapi::ARContainerDefinition& container, std::vector<std::int64_t>* owners,
             std::vector<std::int64_t>* referenced, arapi::ARStatusList* status);
  bool Derive(std::int64_t id, const arapi::ARContainerDefinition& container,
              const std::vector<std::int64_t>& owners, const std::vector<std::int64_t>& referenced);
  std::optional<std::int64_t> IdOf(std::uint32_t referenceType, const std::string& name);
  Database& m_db;
  StoredDefinitions m_containers;
  Statement m_arcontainer, m_owner, m_reference, m_clearOwners, m_clearReferences;
  std::vector<Statement> m_ids;  // by reference type, the look-up of an object's id
};

/// Which containers a read answers; the default answers all of them.
struct ContainerFilter {
  std::vector<std::uint32_t> types;  ///< empty: every type
  arapi::ARTimestamp changedSince = 0;
  bool byOwner = false;                 ///< false: whoever owns them
  std::vector<std::string> ownerForms;  ///< byOwner: those owned by one of these forms
  bool unowned = false;                 ///< byOwner: and those no form owns
};

/// How much of each container's definition ReadContainers and VisitContainers decode.
enum class ContainerParts {
  Whole,
  UpToPermissions,  ///< DecodeContainerHead: the admin groups and the object info left empty
};

/// The containers of these names that pass the filter, in the order asked for (none where one
/// is missing or does not pass), in one query; all that pass, by name, when names is empty.
std::vector<std::optional<arapi::ARContainerDefinition>> ReadContainers(
    Database& db, const std::vector<std::string>& names, const ContainerFilter& filter = {},
    ContainerParts parts = ContainerParts::Whole);
/// The containers that pass the filter, by name, decoded as far as parts asks and handed to
/// visit one at a time (it may take the container's members): a server's containers are never
/// all held at once. A damaged record is handed over as none.
void VisitContainers(
    Database& db, const ContainerFilter& filter, ContainerParts parts,
    const std::function<void(std::optional<arapi::ARContainerDefinition>&)>& visit);
/// The containers of these names that pass the filter, decoded as far as parts asks and handed
/// to visit one at a time with the place of their name among those asked for, in the order of
/// the names, in one query (a damaged record is handed over as none).
void VisitContainers(
    Database& db, const std::vector<std::string>& names, const ContainerFilter& filter,
    ContainerParts parts,
    const std::function<void(std::size_t, std::optional<arapi::ARContainerDefinition>&)>& visit);

}  // namespace arserver
