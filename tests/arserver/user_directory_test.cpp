#include "arserver/user_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "arserver/server_store.h"
#include "support/temp_folder.h"

namespace {

// The hash stored for a new user "u" on a fresh server, made with the cost setting given (none:
// the setting unset).
std::string StoredHash(const char* cost) {
  const char* before = std::getenv(arserver::kPasswordHashCostSetting);
  const std::string kept = before != nullptr ? before : "";
  if (cost != nullptr) {
    setenv(arserver::kPasswordHashCostSetting, cost, 1);
  } else {
    unsetenv(arserver::kPasswordHashCostSetting);
  }
  veltrane::testing::TempFolder folder;
  arapi::ARStatusList status;
  auto store = arserver::ServerStore::Create(folder.File("a.db"), &status);
  EXPECT_TRUE(store && arserver::PutUser(store->Db(), "u", "secret", {}, &status));
  auto user = store ? arserver::FindUser(store->Db(), "u") : std::nullopt;
  if (before != nullptr) {
    setenv(arserver::kPasswordHashCostSetting, kept.c_str(), 1);
  } else {
    unsetenv(arserver::kPasswordHashCostSetting);
  }
  return user ? user->passwordHash : std::string();
}

// Test servers may take cheap hashes; every other server keeps the interactive cost, and both
// kinds verify alike.
TEST(UserDirectoryTest, TheHashCostSettingMakesOnlyCheapHashesThatVerifyAlike) {
  const struct {
    const char* setting;
    const char* memoryCost;
  } cases[] = {{nullptr, "m=65536,"}, {"minimal", "m=8,"}, {"anything else", "m=65536,"}};
  for (const auto& c : cases) {
    const std::string hash = StoredHash(c.setting);
    EXPECT_NE(hash.find("$argon2id$"), std::string::npos) << hash;
    EXPECT_NE(hash.find(c.memoryCost), std::string::npos) << hash;
    EXPECT_TRUE(arserver::PasswordMatches(hash, "secret"));
    EXPECT_FALSE(arserver::PasswordMatches(hash, "Secret"));
  }
}

}  // namespace
