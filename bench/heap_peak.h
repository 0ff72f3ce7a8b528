#pragma once
// The heap a piece of work needs at its peak: while a HeapPeak lives, every allocation of the
// benchmark program (ours, the C++ library's and SQLite's) is counted by its usable size, and so
// is every anonymous mapping a library makes by calling mmap itself, so the peak of bytes in use
// between the start of a measurement and its end can be read. glibc serves large blocks from
// mappings of their own, which count as the blocks they are. Not counted: what malloc holds free
// or for its bookkeeping, thread stacks, and file-backed mappings (a server file's pages).
// Outside a measurement nothing is counted, so the meter adds nothing to the times of the other
// measurements (a search makes over a million allocations, a bare statement few). Counting works
// where the C library lets a program replace malloc and mmap (glibc on Linux); elsewhere
// HeapCounted() is false and every figure is 0.

#include <cstddef>
#include <cstdint>

namespace bench {

/// Whether allocations are counted in this program.
bool HeapCounted();

/// Measures the peak heap above what was in use when it was made. The memory blocks the program
/// keeps for its next search are handed back to the heap first, so that the work measured
/// counts every block it takes.
class HeapPeak {
 public:
  HeapPeak();
  ~HeapPeak();
  HeapPeak(const HeapPeak&) = delete;
  HeapPeak& operator=(const HeapPeak&) = delete;
  /// The most bytes in use above the start, so far.
  std::size_t PeakBytes() const;

 private:
  std::int64_t m_start;
};

}  // namespace bench
