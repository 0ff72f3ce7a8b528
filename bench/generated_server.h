#pragma once
// The generated servers the benchmarks read: by default a twentieth of the size of a full
// service-management installation, so a trial run stays short; with VELTRANE_BENCH_FULL=1
// 2,000 forms, 200,000 fields, 25,000 active links, 20,000 filters, 2,000 escalations, 3,000
// menus and 1,500 containers. Servers of 2 and 4 times that size show how the work grows.
// Servers live in a temporary server directory that RunBenchmarks removes at the end, or,
// when VELTRANE_BENCH_KEEP names a folder, there, generated only when missing.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "arapi/server_directory.h"
#include "arapi/server_session.h"
#include "arserver/server_generator.h"
#include "arserver/server_store.h"
#include "arserver/user_directory.h"

namespace bench {

inline constexpr const char* kPassword = "bench-password";

inline bool FullSize() { return std::getenv("VELTRANE_BENCH_FULL") != nullptr; }

/// The generator's settings for a server of times the base size.
inline arserver::GeneratorSettings GeneratedSettings(int times = 1) {
  arserver::GeneratorSettings settings;
  settings.seed = 42;
  settings.forms = (FullSize() ? 2000 : 100) * times;
  settings.fieldsPerForm = 100;
  settings.activeLinks = (FullSize() ? 25000 : 1250) * times;
  settings.actionsPerActiveLink = 3;
  settings.menus = (FullSize() ? 3000 : 150) * times;
  settings.containers = (FullSize() ? 1500 : 75) * times;
  settings.filters = (FullSize() ? 20000 : 1000) * times;
  settings.escalations = (FullSize() ? 2000 : 100) * times;
  return settings;
}

/// The folder that keeps the servers between runs; null when they go at the end.
inline const char* KeptFolder() { return std::getenv("VELTRANE_BENCH_KEEP"); }

/// The server directory of this run (made, and named in the environment, at the first call).
inline const std::filesystem::path& ServerFolder() {
  static const std::filesystem::path folder = [] {
    if (const char* kept = KeptFolder()) {
      std::filesystem::create_directories(kept);
      setenv(arapi::kServerDirectoryVariable, kept, 1);
      return std::filesystem::path(kept);
    }
    std::string pattern =
        (std::filesystem::temp_directory_path() / "veltrane-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    setenv(arapi::kServerDirectoryVariable, pattern.c_str(), 1);
    return std::filesystem::path(pattern);
  }();
  return folder;
}

inline std::filesystem::path ServerFile(const std::string& server) {
  return ServerFolder() / (server + ".db");
}

/// Generates the server anew with those settings and the benchmarks' administrator; false when
/// that failed.
inline bool GenerateWith(const std::string& server, const arserver::GeneratorSettings& settings) {
  const auto file = ServerFile(server);
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  arapi::ARStatusList status;
  auto store = arserver::ServerStore::Create(file.string(), &status);
  const bool made =
      store && arserver::PutUser(store->Db(), "Bench", kPassword, {"Administrator"}, &status) &&
      arserver::GenerateServer(store->Db(), settings, &status);
  for (const auto& entry : status.statusList) {
    std::fprintf(stderr, "%s: %d %s %s\n", server.c_str(), entry.messageNum,
                 entry.messageText.value_or("").c_str(), entry.appendedText.value_or("").c_str());
  }
  return made;
}

/// Generates the server anew at times the base size, telling progress (may be empty) how far
/// it is; false when that failed.
inline bool Generate(
    const std::string& server, int times = 1,
    std::function<void(std::string_view what, int done, int total)> progress = {}) {
  auto settings = GeneratedSettings(times);
  settings.progress = std::move(progress);
  return GenerateWith(server, settings);
}

/// The name of the shared server of times the base size.
inline std::string SharedServerName(int times = 1) {
  return std::string(FullSize() ? "shared-full" : "shared") + "-x" + std::to_string(times);
}

/// The server the reading benchmarks share at times the base size, generated once.
inline std::string SharedServer(int times = 1) {
  const std::string name = SharedServerName(times);
  static std::filesystem::path made[8];
  std::filesystem::path& known = made[times & 7];
  if (known.empty()) {
    if (KeptFolder() == nullptr || !std::filesystem::exists(ServerFile(name))) {
      if (!Generate(name, times)) std::abort();
    }
    known = ServerFile(name);
  }
  return name;
}

/// A control record of a shared server's administrator.
inline arapi::ARControlStruct SharedControl(int times = 1) {
  arapi::ARControlStruct control;
  arapi::SetControlText(control.server, SharedServer(times));
  arapi::SetControlText(control.user, "Bench");
  arapi::SetControlText(control.password, kPassword);
  return control;
}

/// Closes the servers and removes them unless they are kept.
inline void RemoveServers() {
  arapi::ResetServerSessions();
  std::error_code ec;
  if (KeptFolder() == nullptr) std::filesystem::remove_all(ServerFolder(), ec);
}

/// The main of a benchmark program written with Google Benchmark: runs them, then closes and
/// removes the servers.
inline int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  RemoveServers();
  return 0;
}

}  // namespace bench
