// The settings files read as text: the profile ("profile.ini") is either taken or refused
// with a readable reason, and the server accounts ("VLTServers.ini") read are written back
// readable as the same accounts (a line break inside a value turns into a blank).

#include <string>
#include <string_view>
#include <vector>

#include "app/profile_file.h"
#include "app/servers_file.h"
#include "fuzz_check.h"

namespace {

using veltrane::fuzz::Check;

void Profile(std::string_view text) {
  const auto problem = veltrane::ProfileProblem(text);
  if (problem)
    Check(veltrane::fuzz::IsReadableMessage(*problem), "the profile's fault is readable");
}

std::string OnOneLine(std::string value) {
  for (char& c : value) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return value;
}

void Servers(std::string_view text) {
  std::vector<veltrane::ServerAccount> accounts = veltrane::ParseServers(text);
  int defaults = 0;
  for (veltrane::ServerAccount& account : accounts) {
    defaults += account.isDefault ? 1 : 0;
    for (std::string* value : {&account.server, &account.port, &account.user, &account.notes})
      *value = OnOneLine(*value);
  }
  Check(defaults <= 1, "at most one account is the default");
  Check(veltrane::ParseServers(veltrane::FormatServers(accounts)) == accounts,
        "the accounts written read back as themselves");
  veltrane::ReadDefaultServer(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Profile(text);
  Servers(text);
  return 0;
}
