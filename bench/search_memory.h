#pragma once
// The memory one "All" search into a list needs on the shared server (1x), each figure measured
// in a fresh process (this program run again, on the same server file), after the server was
// opened and the login proved, so that nothing an earlier search left in the heap, the caches or
// the mapping of the server file counts for or against it:
//
// - the anonymous memory the search adds at its peak, up to the list's first read (which places
//   its rows): the heap counter of heap_peak.h, that is every block of malloc and its kin (ours,
//   the C++ library's and SQLite's) by its usable size, glibc's own mappings of large blocks
//   among them, and every anonymous mapping SQLite or the C library makes by calling mmap
//   itself. Not counted: what malloc holds free or for its bookkeeping, thread stacks, and
//   file-backed mappings.
// - its allowance: twice the UTF-8 bytes of every cell the list holds after the search, plus the
//   bare statement's own peak, measured the same way in a process of its own. The goal is a peak
//   at most the allowance (a ratio at most 1).
// - the pages of the server file's mapping the search brings in (resident, from the smaps of the
//   file's mappings), beside the bare statement's: the system's file cache, which the system
//   takes back when it needs them, shown and not counted.
//
// A program that measures calls MeasureIfAsked at the start of its main (after installing its
// Ui): in the process run again it measures and prints the figures, and the program ends there.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "goal_table.h"
#include "loaders/loader_skeleton.h"
#include "serverwindow/object_types.h"

namespace bench {

/// One kind's "All" search, as its benchmark runs it.
struct MeasuredSearch {
  std::string name;           ///< the kind's plural ("active links"), as the goals name it
  veltrane::ObjectType type;  ///< whose result list columns the list has
  std::string bareStatement;  ///< its yardstick: the search's main statement, View By filled in
  std::vector<int> costlyColumns;  ///< the column ids hidden for "costly columns off"
  std::function<veltrane::LoadOutcome(const veltrane::LoaderTarget&)> load;
};

class SearchMemory {
 public:
  /// Adds a kind's search to those measured.
  void Add(MeasuredSearch search);
  /// When the arguments are those of a measurement, this is the process run again for it:
  /// measures, prints the figures and returns the exit status (not 0 when the search or the
  /// statement failed). Otherwise nullopt.
  std::optional<int> MeasureIfAsked(int argc, char** argv) const;
  /// Adds the goals of every search to the table: the bare statement's peak, then for costly
  /// columns off and for every column the search's peak beside its allowance, the cells' bytes
  /// and the file pages.
  void AddGoals(GoalTable& table);
  /// Measures each search once with costly columns off and with every column, and its bare
  /// statement, each in a fresh process, and records them in the table as one round. A
  /// measurement that failed is told on the standard error stream and not recorded.
  void Record(GoalTable& table) const;

 private:
  struct Goals {
    int bare = -1;
    int peak[2] = {-1, -1};  // costly columns off, every column
    int cells[2] = {-1, -1};
    int files[2] = {-1, -1};
  };
  std::vector<MeasuredSearch> m_searches;
  std::vector<Goals> m_goals;  // per search
};

}  // namespace bench
