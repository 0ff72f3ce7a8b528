/*
 * Stores users with their password hashes and group memberships in the server's database, and
 * reads them back. Passwords are kept only as libsodium hash strings, made by HashPassword and
 * checked by PasswordMatches. PutUser writes the user and the memberships in one transaction,
 * while SetUserPassword changes the hash alone. Group names are resolved against sv_group, so a
 * group has to be added before a user can be put in it.
 */
#include "arserver/user_directory.h"

#include <sodium.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "arserver/database_errors.h"
#include "arserver/name_limits.h"
#include "arvocab/ar_errors.h"
#include "arvocab/ar_excerpt.h"

namespace arserver {
namespace {

using arapi::ARError;

// The cost of a new hash: libsodium's interactive cost, or its minimum where the setting asks for
// it (test and benchmark servers, which are made by the hundred). A hash carries its own cost,
// so one of either kind verifies the same way.
struct HashCost {
  unsigned long long opsLimit;
  std::size_t memLimit;
};

// The environment is read for each new hash. Only the exact text "minimal" lowers the cost; any
// other value, or none, gives the interactive one.
HashCost NewHashCost() {
  const char* setting = std::getenv(kPasswordHashCostSetting);
  if (setting != nullptr && std::string_view(setting) == "minimal") {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
  }
  return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

std::optional<std::string> HashPassword(const std::string& password) {
  // Calling this again is harmless: libsodium returns 1 when it is already initialised, and only a
  // negative result is a failure.
  if (sodium_init() < 0) return std::nullopt;
  char hash[crypto_pwhash_STRBYTES];
  const HashCost cost = NewHashCost();
  if (crypto_pwhash_str(hash, password.data(), password.size(), cost.opsLimit, cost.memLimit) !=
      0) {
    return std::nullopt;
  }
  // The string ends in a zero byte and carries the salt and the cost along with the hash, so
  // nothing else has to be stored to verify a password.
  return std::string(hash);
}

std::optional<std::int64_t> UserId(Database& db, const std::string& name) {
  auto select = db.Prepare("SELECT userId FROM sv_user WHERE name = ?1");
  select.Bind(1, name);
  if (!select.Step()) return std::nullopt;
  return select.Int(0);
}

}  // namespace

// Membership of the one group decides; a user without groups is no administrator.
bool UserRecord::IsAdministrator() const {
  return std::find(groupIds.begin(), groupIds.end(), kAdministratorGroupId) != groupIds.end();
}

bool PutUser(Database& db, const std::string& name, const std::string& password,
             const std::vector<std::string>& groupNames, arapi::ARStatusList* status) {
  if (!NameFits(name, arapi::kMaxUserLength) || password.size() > arapi::kMaxPasswordLength) {
    arapi::AddARError(status, ARError::UserBad,
                      "a user name has 1 to 254 bytes and a password at most 30 bytes (a letter "
                      "outside ASCII takes 2 to 4 of them)");
    return false;
  }
  // Hashing is slow on purpose, so it is done before the transaction begins and does not prolong
  // it.
  const auto hash = HashPassword(password);
  if (!hash) {
    arapi::AddARError(status, ARError::UserBad, "the password hash could not be made");
    return false;
  }
  Transaction transaction(db);
  auto upsert = db.Prepare(
      "INSERT INTO sv_user (name, passwordHash) VALUES (?1, ?2) "
      "ON CONFLICT (name) DO UPDATE SET passwordHash = excluded.passwordHash");
  if (!transaction.Began()) {
    AddDatabaseError(status, db, name);
    return false;
  }
  if (!upsert.Bind(1, name).Bind(2, *hash).Run()) {
    AddDatabaseError(status, db, upsert, name);
    return false;
  }
  // The id is selected by name because an upsert that ends as an update inserts no row, and so
  // sets no last inserted id.
  const auto userId = UserId(db, name);
  // The groups given replace the old ones entirely: the old memberships go first, and an empty
  // list leaves the user in no group.
  auto clear = db.Prepare("DELETE FROM sv_user_group WHERE userId = ?1");
  clear.Bind(1, *userId).Run();
  auto member = db.Prepare(
      "INSERT OR IGNORE INTO sv_user_group (userId, groupId) "
      "SELECT ?1, groupId FROM sv_group WHERE name = ?2");
  for (const auto& group : groupNames) {
    member.Reset();
    // For an unknown group the SELECT yields no row and the statement still succeeds, so the
    // change count has to be looked at too. Returning here leaves the transaction uncommitted.
    if (!member.Bind(1, *userId).Bind(2, group).Run() || sqlite3_changes(db.Handle()) == 0) {
      arapi::AddARError(status, ARError::UserBad, "no group named " + arapi::Excerpt(group));
      return false;
    }
  }
  if (!transaction.Commit()) {
    AddDatabaseError(status, db, name);
    return false;
  }
  return true;
}

bool SetUserPassword(Database& db, const std::string& name, const std::string& password,
                     arapi::ARStatusList* status) {
  // Checked first because an UPDATE that matches no row is no error in SQL, and a missing user
  // would look like a success.
  if (!UserId(db, name)) {
    arapi::AddARError(status, ARError::UserBad, "no user named " + arapi::Excerpt(name));
    return false;
  }
  if (password.size() > arapi::kMaxPasswordLength) {
    arapi::AddARError(status, ARError::UserBad,
                      "a password has at most 30 bytes (a letter outside ASCII takes 2 to 4 of "
                      "them)");
    return false;
  }
  const auto hash = HashPassword(password);
  if (!hash) {
    arapi::AddARError(status, ARError::UserBad, "the password hash could not be made");
    return false;
  }
  auto update = db.Prepare("UPDATE sv_user SET passwordHash = ?2 WHERE name = ?1");
  if (!update.Bind(1, name).Bind(2, *hash).Run()) {
    AddDatabaseError(status, db, update, name);
    return false;
  }
  return true;
}

bool AddGroup(Database& db, std::int32_t groupId, const std::string& name, std::uint32_t groupType,
              arapi::ARStatusList* status) {
  auto insert = db.Prepare("INSERT INTO sv_group (groupId, name, groupType) VALUES (?1, ?2, ?3)");
  // The name is checked before anything is bound or run, so one that does not fit never reaches
  // the table. Both failures give the same error.
  if (!NameFits(name, arapi::kMaxNameLength) ||
      !insert.Bind(1, groupId).Bind(2, name).Bind(3, groupType).Run()) {
    arapi::AddARError(status, ARError::UserBad,
                      "the group " + arapi::Excerpt(name) + " cannot be added");
    return false;
  }
  return true;
}

// The join gives a row for each group, the hash repeated in each: a user in groups 1 and 5 has two
// rows. A user without groups still has one row, with a null group. An empty result means either
// no such user or a failed read, and readError tells the two apart.
std::optional<UserRecord> FindUser(Database& db, const std::string& name, int* readError) {
  const LentStatement select = db.Cached(
      "SELECT u.passwordHash, g.groupId FROM sv_user u LEFT JOIN sv_user_group g "
      "ON g.userId = u.userId WHERE u.name = ?1 ORDER BY g.groupId");
  select->Bind(1, name);
  std::optional<UserRecord> user;
  while (select->Step()) {
    if (!user) user = UserRecord{name, select->Text(0), {}};
    if (!select->IsNull(1)) user->groupIds.push_back(static_cast<std::int32_t>(select->Int(1)));
  }
  // The connection's code is that of its latest call, so it is taken before the statement is
  // reset.
  if (readError != nullptr)
    *readError = select->Error().empty() ? SQLITE_OK : sqlite3_errcode(db.Handle());
  const bool failed = !select->Error().empty();
  select->Reset();
  // Rows read before a failure are dropped, since the record could lack some of the user's groups.
  if (failed) return std::nullopt;
  return user;
}

// The salt and the cost are taken from the stored string, so hashes made at either cost can be
// checked. A string libsodium cannot parse counts as no match.
bool PasswordMatches(const std::string& passwordHash, const std::string& password) {
  if (sodium_init() < 0) return false;
  return crypto_pwhash_str_verify(passwordHash.c_str(), password.data(), password.size()) == 0;
}

std::vector<arapi::ARGroupInfoStruct> ListGroups(Database& db) {
  std::vector<arapi::ARGroupInfoStruct> groups;
  auto select = db.Prepare("SELECT groupId, groupType, name FROM sv_group ORDER BY groupId");
  while (select.Step()) {
    arapi::ARGroupInfoStruct group;
    group.groupId = static_cast<std::int32_t>(select.Int(0));
    group.groupType = static_cast<std::uint32_t>(select.Int(1));
    // The name goes in as the single entry of the group's name list.
    group.groupName.nameList.push_back(select.Text(2));
    groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace arserver
