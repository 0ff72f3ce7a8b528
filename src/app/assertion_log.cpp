#include "app/assertion_log.h"

namespace veltrane {

bool AssertionLog::Report(std::string_view file, int line, std::string_view function,
                          std::string_view condition, std::string_view message) {
  // The toolkit may assert from a worker thread as well as from the main one.
  const std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_written.emplace(std::string(file), line).second) return false;
  m_out << "veltrane: assertion " << condition << " failed";
  if (!function.empty()) m_out << " in " << function << "()";
  m_out << " at " << file << ':' << line;
  if (!message.empty()) m_out << ": " << message;
  m_out << std::endl;
  return true;
}

}  // namespace veltrane
