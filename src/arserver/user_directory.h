#pragma once
// The users and groups of a server. Passwords are kept only as salted hashes
// (libsodium's crypto_pwhash_str); the password itself is never stored.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "arserver/sqlite_database.h"

namespace arserver {

inline constexpr std::int32_t kAdministratorGroupId = 1;

/// A user as a login sees it: the stored hash and the groups the user belongs to.
struct UserRecord {
  std::string name;
  std::string passwordHash;
  std::vector<std::int32_t> groupIds;
  bool IsAdministrator() const;
};

/// Adds a user with a password and groups (by name), or sets an existing user's password and
/// groups. False and a status when a group is unknown, a name is empty or too long, or the
/// hash cannot be made.
bool PutUser(Database& db, const std::string& name, const std::string& password,
             const std::vector<std::string>& groupNames, arapi::ARStatusList* status);
/// Changes the password of an existing user; false and a status when there is no such user.
bool SetUserPassword(Database& db, const std::string& name, const std::string& password,
                     arapi::ARStatusList* status);
/// Adds a group (type AR_GROUP_TYPE_*); false and a status when the id or name is taken.
bool AddGroup(Database& db, std::int32_t groupId, const std::string& name, std::uint32_t groupType,
              arapi::ARStatusList* status);

/// The stored user; none when there is no such user, or when the database cannot be read
/// (then readError is set to SQLite's result code, such as SQLITE_BUSY).
std::optional<UserRecord> FindUser(Database& db, const std::string& name, int* readError = nullptr);
/// Whether the password matches a stored hash (slow on purpose).
bool PasswordMatches(const std::string& passwordHash, const std::string& password);

/// The environment setting that makes new password hashes cheap: "minimal" gives libsodium's
/// minimum cost instead of its interactive cost. For test and benchmark servers only; any other
/// value, or none, keeps the interactive cost.
inline constexpr const char* kPasswordHashCostSetting = "VELTRANE_PASSWORD_HASH_COST";

/// Every group of the server, by id.
std::vector<arapi::ARGroupInfoStruct> ListGroups(Database& db);

}  // namespace arserver
