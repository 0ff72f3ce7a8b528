#pragma once
// A disk that fills up: while one of these lives, no file of this process grows past a few
// bytes, and a write beyond them fails as it does on a full disk (EFBIG instead of ENOSPC).
// Works for root too, whom permission bits do not stop.

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace veltrane::testing {

class FullDisk {
 public:
  /// Files may grow to bytes, no further.
  explicit FullDisk(std::size_t bytes = 4);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit m_previous{};
  void (*m_previousHandler)(int) = SIG_DFL;
};

}  // namespace veltrane::testing
