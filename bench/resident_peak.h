#pragma once
// The memory a piece of work needs in a fresh process, as the system counts it: the peak of the
// process's resident set while the work runs, above what it held just before (its heap and the
// pages of the server file it touched). Linux only; elsewhere Measured() is false.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace bench {

inline bool ResidentPeakMeasured() {
#if defined(__linux__)
  return true;
#else
  return false;
#endif
}

// A value in kB from /proc/self/status ("VmRSS", "VmHWM"); 0 when not there.
inline long StatusKilobytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, key.size() + 1, key + ":") == 0) {
      return std::atol(line.c_str() + key.size() + 1);
    }
  }
  return 0;
}

/// Runs the work and returns the peak of the resident set above the set before it, in bytes:
/// the peak is reset first (Linux 4.0 and later), so it is this work's.
inline long ResidentPeakBytes(const std::function<void()>& work) {
  const long before = StatusKilobytes("VmRSS");
  {
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5";
  }
  work();
  const long peak = StatusKilobytes("VmHWM");
  return (peak > before ? peak - before : 0) * 1024;
}

/// Runs this program again with the arguments and reads the number it prints; -1 when that
/// failed.
inline double RunMeasuringChild(const std::string& arguments) {
  std::error_code ec;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return -1;
  const std::string command = '\'' + program.string() + "' " + arguments;
  FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) return -1;
  double value = -1;
  if (std::fscanf(child, "%lf", &value) != 1) value = -1;
  pclose(child);
  return value;
}

}  // namespace bench
