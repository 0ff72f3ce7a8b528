#pragma once
// The generated server the benchmarks read: by default a twentieth of the size of a full
// service-management installation, so a trial run stays short; with VELTRANE_BENCH_FULL=1
// 2,000 forms, 200,000 fields, 25,000 active links, 3,000 menus and 1,500 containers. Servers
// live in a temporary server directory that RunBenchmarks removes at the end.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "arapi/server_directory.h"
#include "arapi/server_session.h"
#include "arserver/server_generator.h"
#include "arserver/server_store.h"
#include "arserver/user_directory.h"

namespace bench {

inline constexpr const char* kPassword = "bench-password";

inline bool FullSize() { return std::getenv("VELTRANE_BENCH_FULL") != nullptr; }

inline arserver::GeneratorSettings GeneratedSettings() {
  arserver::GeneratorSettings settings;
  settings.seed = 42;
  settings.forms = FullSize() ? 2000 : 100;
  settings.fieldsPerForm = 100;
  settings.activeLinks = FullSize() ? 25000 : 1250;
  settings.actionsPerActiveLink = 3;
  settings.menus = FullSize() ? 3000 : 150;
  settings.containers = FullSize() ? 1500 : 75;
  return settings;
}

/// The server directory of this run (made, and named in the environment, at the first call).
inline const std::filesystem::path& ServerFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "veltrane-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    setenv(arapi::kServerDirectoryVariable, pattern.c_str(), 1);
    return std::filesystem::path(pattern);
  }();
  return folder;
}

/// Generates the server anew; false when that failed.
inline bool Generate(const std::string& server) {
  const auto file = ServerFolder() / (server + ".db");
  std::filesystem::remove(file);
  arapi::ARStatusList status;
  auto store = arserver::ServerStore::Create(file.string(), &status);
  return store && arserver::PutUser(store->Db(), "Bench", kPassword, {"Administrator"}, &status) &&
         arserver::GenerateServer(store->Db(), GeneratedSettings(), &status);
}

/// The server the reading benchmarks share, generated once.
inline const std::string& SharedServer() {
  static const std::string server = [] {
    if (!Generate("shared")) std::abort();
    return std::string("shared");
  }();
  return server;
}

/// A control record of the shared server's administrator.
inline arapi::ARControlStruct SharedControl() {
  arapi::ARControlStruct control;
  arapi::SetControlText(control.server, SharedServer());
  arapi::SetControlText(control.user, "Bench");
  arapi::SetControlText(control.password, kPassword);
  return control;
}

/// The benchmark program's main: runs them, then closes and removes the servers.
inline int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  arapi::ResetServerSessions();
  std::error_code ec;
  std::filesystem::remove_all(ServerFolder(), ec);
  return 0;
}

}  // namespace bench
