#pragma once
// The toolkit's failed assertions in a build for users: each is written once to a stream, one
// line, and the program goes on. An assertion is a programmer's error, not the user's; a box
// whose Stop ends the program would lose the user's windows for it.

#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace veltrane {

/// Writes each failed assertion once, as the first failure at its file and line.
class AssertionLog {
 public:
  /// The log writes to out, which must outlive it.
  explicit AssertionLog(std::ostream& out) : m_out(out) {}

  /// Writes "veltrane: assertion <condition> failed in <function>() at <file>:<line>: <message>"
  /// (the message left out when empty) and flushes, the first time an assertion at that file and
  /// line fails; false, and nothing written, for one written before.
  bool Report(std::string_view file, int line, std::string_view function,
              std::string_view condition, std::string_view message);

 private:
  std::ostream& m_out;
  std::mutex m_mutex;
  std::set<std::pair<std::string, int>> m_written;
};

}  // namespace veltrane
