#include "common/save_file_name.h"

namespace veltrane {

std::string AppendDefaultExtension(const std::string& path, const std::string& extension) {
  if (extension.empty()) return path;
  const std::size_t slash = path.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.find_last_of('.');
  if (dot != std::string::npos && dot > nameStart) return path;
  return path + (extension.front() == '.' ? extension : "." + extension);
}

}  // namespace veltrane
