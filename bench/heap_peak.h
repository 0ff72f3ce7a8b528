#pragma once
// The heap a piece of work needs at its peak: every allocation of the benchmark program (ours,
// the C++ library's and SQLite's) is counted, so the peak of bytes in use between the start of a
// measurement and its end can be read. Counting works where the C library lets a program
// replace malloc (glibc); elsewhere Available() is false and every figure is 0.

#include <cstddef>

namespace bench {

/// Whether allocations are counted in this program.
bool HeapCounted();

/// Measures the peak heap above what was in use when it was made.
class HeapPeak {
 public:
  HeapPeak();
  /// The most bytes in use above the start, so far.
  std::size_t PeakBytes() const;

 private:
  std::size_t m_start;
};

}  // namespace bench
