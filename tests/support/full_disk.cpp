#include "support/full_disk.h"

#include <gtest/gtest.h>

namespace veltrane::testing {

FullDisk::FullDisk(std::size_t bytes) {
  // The signal would end the process; ignored, the write fails with EFBIG instead.
  m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &m_previous), 0);
  rlimit limit = m_previous;
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FullDisk::~FullDisk() {
  ::setrlimit(RLIMIT_FSIZE, &m_previous);
  std::signal(SIGXFSZ, m_previousHandler);
}

}  // namespace veltrane::testing
