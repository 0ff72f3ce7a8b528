#pragma once
// The memory of a process as the system counts it, for measurements that need a fresh process:
// the resident pages of a file's mappings, and this program run again to measure there, on the
// servers of this run. Linux only; elsewhere ResidentPeakMeasured() is false.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "generated_server.h"

namespace bench {

inline bool ResidentPeakMeasured() {
#if defined(__linux__)
  return true;
#else
  return false;
#endif
}

/// The bytes of the file's pages resident in this process's mappings of it (the smaps of the
/// mappings); 0 when it is not mapped.
inline long ResidentFileBytes(const std::filesystem::path& file) {
  std::error_code ec;
  const std::string wanted = std::filesystem::weakly_canonical(file, ec).string();
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool inFile = false;
  long kilobytes = 0;
  while (std::getline(smaps, line)) {
    std::istringstream fields(line);
    std::string first;
    fields >> first;
    if (first.empty()) continue;
    if (first.back() != ':') {
      // A mapping's first line: range, permissions, offset, device, inode, then the path.
      std::string skipped, path;
      for (int i = 0; i < 4; ++i) fields >> skipped;
      std::getline(fields >> std::ws, path);
      inFile = path == wanted;
    } else if (inFile && first == "Rss:") {
      long value = 0;
      fields >> value;
      kilobytes += value;
    }
  }
  return kilobytes * 1024;
}

/// The text as one word of the shell, whatever it holds.
inline std::string ShellWord(const std::string& text) {
  std::string word = "'";
  for (char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

/// Runs this program again with the arguments, on this run's servers (they are not generated
/// again), and reads the numbers it prints; none when that failed.
inline std::vector<double> RunMeasuringChild(const std::vector<std::string>& arguments) {
  std::error_code ec;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  std::string command = "VELTRANE_BENCH_KEEP=" + ShellWord(ServerFolder().string()) + ' ' +
                        ShellWord(program.string());
  for (const std::string& argument : arguments) command += ' ' + ShellWord(argument);
  FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) return {};
  std::vector<double> values;
  double value = 0;
  while (std::fscanf(child, "%lf", &value) == 1) values.push_back(value);
  if (pclose(child) != 0) return {};
  return values;
}

}  // namespace bench
