/*
 * The code plays both sides of a measurement. Record starts this program once for the bare
 * statement and once for each column setting, and in the started process MeasureIfAsked picks the
 * measurement from the arguments and prints plain numbers. The two sides agree only on the
 * argument words and on the count and order of those numbers, so a change to a printf here needs
 * the matching change in Record. AddGoals must run before Record, which takes its goal numbers
 * from m_goals.
 */
#include "search_memory.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "arapi/ar_operations.h"
#include "bare_sqlite.h"
#include "common/list/list_model.h"
#include "generated_server.h"
#include "heap_peak.h"
#include "resident_peak.h"
#include "serverwindow/result_columns.h"

namespace bench {
namespace {

using namespace veltrane;

constexpr const char* kArgument = "--search-memory";
// Indexed by the same 0 or 1 as kColumns and the arrays in Goals: 0 hides the costly columns, 1
// shows all.
constexpr const char* kWhat[] = {"off", "every"};
constexpr const char* kColumns[] = {"costly columns off", "every column"};
constexpr const char* kBare = "bare";

constexpr const char* kProvingStatement = "SELECT count(*) FROM sv_server";

// Decimal megabytes: 2,500,000 bytes give 2.5.
double Megabytes(double bytes) { return bytes / 1e6; }

// Counts text only, without terminators or the string objects' own size.
std::size_t CellBytes(const ListModel& list) {
  std::size_t bytes = 0;
  for (int row = 0; row < list.RowCount(); ++row) {
    for (const std::string& cell : list.RowCells(row)) bytes += cell.size();
  }
  return bytes;
}

// Prints the bare statement's peak and the file pages it brought in.
int MeasureBare(const MeasuredSearch& search) {
  const std::filesystem::path file = ServerFile(SharedServer());
  BareServer bare(file);
  // A count(*) gives exactly one row, so another result means the server could not be read. It
  // runs before both baselines, which keeps the cost of opening out of the figures.
  if (bare.Run(kProvingStatement) != 1) return 1;
  const long pagesBefore = ResidentFileBytes(file);
  std::size_t peak = 0;
  {
    const HeapPeak heap;
    if (bare.Run(search.bareStatement) <= 0) return 1;
    peak = heap.PeakBytes();
  }
  std::printf("%zu %ld\n", peak, ResidentFileBytes(file) - pagesBefore);
  return 0;
}

// Prints the search's peak, the bytes of its list's cells and the file pages it brought in.
int MeasureSearch(const MeasuredSearch& search, bool every) {
  const std::filesystem::path file = ServerFile(SharedServer());
  LoaderTarget target;
  target.control = SharedControl();
  arapi::ARValueListList rows;
  arapi::ARStatusList status;
  arapi::ARGetListSQL(&target.control, kProvingStatement, 0, &rows, nullptr, &status);
  if (rows.numItems() != 1) return 1;
  ListModel list;
  for (const std::string& header : ResultListHeaders(search.type)) list.AddColumn(header);
  target.list = &list;
  if (!every) {
    // Hidden before the load, since the loader gets the column choice through the target.
    for (int column : search.costlyColumns) target.shown.Hide(column);
  }
  const long pagesBefore = ResidentFileBytes(file);
  std::size_t peak = 0;
  {
    const HeapPeak heap;
    // The cell is read while the heap is still watched, so placing the rows counts towards the
    // peak. An empty first cell, as in a list without rows, fails the measurement.
    if (search.load(target).end != LoadEnd::Listed || list.CellText(0, 0).empty()) return 1;
    peak = heap.PeakBytes();
  }
  // The cells are summed after the watch has ended, so the row copies made for it don't raise the
  // peak.
  std::printf("%zu %zu %ld\n", peak, CellBytes(list), ResidentFileBytes(file) - pagesBefore);
  return 0;
}

}  // namespace

void SearchMemory::Add(MeasuredSearch search) { m_searches.push_back(std::move(search)); }

std::optional<int> SearchMemory::MeasureIfAsked(int argc, char** argv) const {
  // Four arguments: the program, the flag, the search's name and what to measure.
  if (argc != 4 || std::strcmp(argv[1], kArgument) != 0) return std::nullopt;
  for (const MeasuredSearch& search : m_searches) {
    if (search.name != argv[2]) continue;
    if (std::strcmp(argv[3], kBare) == 0) return MeasureBare(search);
    for (int every = 0; every < 2; ++every) {
      if (std::strcmp(argv[3], kWhat[every]) == 0) return MeasureSearch(search, every == 1);
    }
  }
  std::fprintf(stderr, "%s: no such measurement: %s %s\n", kArgument, argv[2], argv[3]);
  return 2;
}

void SearchMemory::AddGoals(GoalTable& table) {
  // Keeps m_goals parallel to m_searches when goals are added again.
  m_goals.clear();
  for (const MeasuredSearch& search : m_searches) {
    const std::string all = "\"All\" " + search.name + ", ";
    Goals goals;
    goals.bare = table.Add(
        Goal{all + "bare statement, peak anonymous", "MB", Limit::None, 0, std::string()});
    for (int every = 0; every < 2; ++every) {
      goals.peak[every] = table.Add(Goal{all + kColumns[every] + ", peak anonymous", "MB",
                                         Limit::RatioAtMost, 1, "allowance"});
      goals.cells[every] =
          table.Add(Goal{"  cells the list holds, in UTF-8", "MB", Limit::None, 0, std::string()});
      goals.files[every] = table.Add(
          Goal{"  pages of the server file brought in, not counted", "MB", Limit::None, 0});
    }
    m_goals.push_back(goals);
  }
}

void SearchMemory::Record(GoalTable& table) const {
  if (!ResidentPeakMeasured() || !HeapCounted()) return;
  SharedServer();  // generated here, before the processes that read it
  for (std::size_t i = 0; i < m_searches.size() && i < m_goals.size(); ++i) {
    const std::string& name = m_searches[i].name;
    const Goals& goals = m_goals[i];
    const std::vector<double> bare = RunMeasuringChild({kArgument, name, kBare});
    if (bare.size() != 2) {
      std::fprintf(stderr, "The memory of the bare statement of \"All\" %s was not measured.\n",
                   name.c_str());
      // Without the bare peak there is no allowance, so the whole search is skipped.
      continue;
    }
    table.RecordRatio(goals.bare, Megabytes(bare[0]), 0);
    for (int every = 0; every < 2; ++every) {
      const std::vector<double> search = RunMeasuringChild({kArgument, name, kWhat[every]});
      if (search.size() != 3) {
        std::fprintf(stderr, "The memory of \"All\" %s, %s, was not measured.\n", name.c_str(),
                     kColumns[every]);
        continue;
      }
      // With 10 MB of cells and a bare peak of 5 MB the allowance is 2 * 10 + 5 = 25 MB; a search
      // peak of 20 MB is then a ratio of 0.8.
      table.Record(goals.peak[every], Megabytes(search[0]), Megabytes(2 * search[1] + bare[0]));
      table.RecordRatio(goals.cells[every], Megabytes(search[1]), 0);
      table.Record(goals.files[every], Megabytes(search[2]), Megabytes(bare[1]));
    }
  }
}

}  // namespace bench
