#pragma once
// The goals a benchmark program measures, one row each: every round records the work's figure
// and the figure of the bare work it is compared with (or a ratio of its own), and the table
// prints the median of the rounds beside the goal, with the machine's load.

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

/// How a goal's limit applies.
enum class Limit {
  RatioAtMost,   ///< the ratio must be at most the limit
  FigureBelow,   ///< the figure must stay below the limit (in the goal's unit)
  FigureAtMost,  ///< the figure must be at most the limit
  None,          ///< shown for information
};

struct Goal {
  std::string name;
  std::string unit;  ///< of the figures: "ms", "MB", "µs"
  Limit limit = Limit::None;
  double limitValue = 0;
  /// What the ratio compares with ("bare", "1x", "core search"); empty: no ratio.
  std::string yardstick = "bare";
};

class GoalTable {
 public:
  /// Adds a goal; returns its number.
  int Add(Goal goal);
  /// One round's figure and the figure of its yardstick in the same round (the ratio is
  /// figure / yardstick); cpu, when given, is the figure in processor time of this process,
  /// shown beside it (on a loaded machine the two differ).
  void Record(int goal, double figure, double yardstick, double cpu = -1);
  /// One round's figure and a ratio computed by the caller.
  void RecordRatio(int goal, double figure, double ratio);
  /// Prints the medians; returns whether every goal with a limit was met.
  bool Print(std::FILE* out) const;

 private:
  struct Row {
    Goal goal;
    std::vector<double> figures;
    std::vector<double> yardsticks;
    std::vector<double> ratios;
    std::vector<double> cpus;
  };
  std::vector<Row> m_rows;
};

/// The median of the values (0 for none).
double Median(std::vector<double> values);

/// The rounds to measure: VELTRANE_BENCH_ROUNDS, at least 1; 5 when not set.
int Rounds();

/// Seconds on the steady clock since an arbitrary start.
double Now();

/// Seconds of processor time this process used since an arbitrary start.
double CpuNow();

/// The wall and processor time since it was made, in ms.
class Stopwatch {
 public:
  Stopwatch() : m_wall(Now()), m_cpu(CpuNow()) {}
  double WallMs() const { return (Now() - m_wall) * 1000; }
  double CpuMs() const { return (CpuNow() - m_cpu) * 1000; }

 private:
  double m_wall;
  double m_cpu;
};

}  // namespace bench
