/*
 * Collects the figures of a benchmark's rounds and prints their medians beside their goals. A
 * caller adds its goals first, passes the returned indices back with each round's measurements,
 * and prints once at the end; the result of printing tells whether the limits were met, which the
 * benchmark programs turn into their exit code.
 */
#include "goal_table.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

namespace bench {

int GoalTable::Add(Goal goal) {
  m_rows.push_back({std::move(goal), {}, {}, {}});
  return static_cast<int>(m_rows.size()) - 1;
}

// A negative figure or yardstick drops the whole round for this goal, so goals can end with
// different numbers of rounds. A negative cpu leaves out just the CPU time.
void GoalTable::Record(int goal, double figure, double yardstick, double cpu) {
  if (figure < 0 || yardstick < 0) return;  // a measurement that failed
  Row& row = m_rows[static_cast<std::size_t>(goal)];
  if (cpu >= 0) row.cpus.push_back(cpu);
  row.figures.push_back(figure);
  row.yardsticks.push_back(yardstick);
  // Each ratio pairs measurements of one round, and their median is judged, not the ratio of the
  // medians: figures 10, 20, 30 over 10, 10, 30 give ratios 1, 2, 1, so 1 and not 20 / 10 = 2.
  row.ratios.push_back(yardstick > 0 ? figure / yardstick : 0);
}

void GoalTable::RecordRatio(int goal, double figure, double ratio) {
  Row& row = m_rows[static_cast<std::size_t>(goal)];
  row.figures.push_back(figure);
  row.ratios.push_back(ratio);
}

// Takes a copy because it sorts; an even count averages the middle two, so 1, 2, 4, 9 gives 3.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

bool GoalTable::Print(std::FILE* out) const {
  double load[3] = {0, 0, 0};
  const int loads = getloadavg(load, 3);
  std::size_t rounds = 0;
  for (const Row& row : m_rows) rounds = std::max(rounds, row.figures.size());
  std::fprintf(out, "\nGoals (median of %zu rounds; load average %.2f %.2f %.2f):\n", rounds,
               loads > 0 ? load[0] : 0.0, loads > 1 ? load[1] : 0.0, loads > 2 ? load[2] : 0.0);
  bool allMet = true;
  for (const Row& row : m_rows) {
    const Goal& goal = row.goal;
    if (row.figures.empty()) {
      std::fprintf(out, "  %-58s not measured\n", goal.name.c_str());
      // A goal with a limit but no measurement fails the run.
      allMet = allMet && goal.limit == Limit::None;
      continue;
    }
    const double figure = Median(row.figures);
    const double ratio = Median(row.ratios);
    std::fprintf(out, "  %-58s %10.2f %-3s", goal.name.c_str(), figure, goal.unit.c_str());
    if (!row.cpus.empty()) std::fprintf(out, " (cpu %.2f)", Median(row.cpus));
    if (!goal.yardstick.empty()) {
      if (!row.yardsticks.empty()) {
        std::fprintf(out, "  %s %8.2f %-3s", goal.yardstick.c_str(), Median(row.yardsticks),
                     goal.unit.c_str());
      }
      std::fprintf(out, "  ratio %6.2f", ratio);
    }
    bool met = true;
    switch (goal.limit) {
      case Limit::RatioAtMost:
        met = ratio <= goal.limitValue;
        std::fprintf(out, "  goal ratio <= %.2f", goal.limitValue);
        break;
      case Limit::FigureBelow:
        met = figure < goal.limitValue;
        std::fprintf(out, "  goal < %.0f %s", goal.limitValue, goal.unit.c_str());
        break;
      case Limit::FigureAtMost:
        met = figure <= goal.limitValue;
        std::fprintf(out, "  goal <= %.0f %s", goal.limitValue, goal.unit.c_str());
        break;
      case Limit::None:
        break;
    }
    if (goal.limit != Limit::None) std::fprintf(out, "  %s", met ? "met" : "NOT MET");
    std::fprintf(out, "\n");
    allMet = allMet && met;
  }
  std::fflush(out);
  return allMet;
}

int Rounds() {
  const char* text = std::getenv("VELTRANE_BENCH_ROUNDS");
  // Text that is not a number reads as 0, which becomes one round.
  const int rounds = text != nullptr ? std::atoi(text) : 5;
  return std::max(rounds, 1);
}

double CpuNow() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Seconds from an arbitrary start, so just differences mean anything.
double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace bench
