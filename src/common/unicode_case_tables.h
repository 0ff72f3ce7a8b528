#pragma once
// The Unicode case tables behind unicode_case.h, written by unicode_case_tables.py.

#include <span>

namespace veltrane::unicode_case {

/// Code points first, first + stride, ... up to last map to themselves plus delta.
struct CaseRun {
  char32_t first;
  char32_t last;
  int stride;
  int delta;
};

/// A code point that maps to two or three code points (unused places are 0).
struct CaseMany {
  char32_t letter;
  char32_t mapped[3];
};

/// The full upper-case mapping: the one-to-one runs in code point order, and the rest.
std::span<const CaseRun> UpperRuns();
std::span<const CaseMany> UpperMany();
/// The full case folding, the same way.
std::span<const CaseRun> FoldRuns();
std::span<const CaseMany> FoldMany();

}  // namespace veltrane::unicode_case
