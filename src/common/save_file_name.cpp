/*
 * Works on path strings alone, without touching the disk: completes a chosen name, decides whether
 * a replace question is due, and words it.
 */
#include "common/save_file_name.h"

namespace veltrane {

std::string AppendDefaultExtension(const std::string& path, const std::string& extension) {
  if (extension.empty()) return path;
  const std::size_t slash = path.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.find_last_of('.');
  // The dot must lie past the name's first character: "/a.b/report" and ".profile" both still get
  // the extension, while "report.txt" stays as it is.
  if (dot != std::string::npos && dot > nameStart) return path;
  return path + (extension.front() == '.' ? extension : "." + extension);
}

bool AskBeforeReplacing(const std::string& chosen, const std::string& path, bool pathExists) {
  return pathExists && path != chosen;
}

std::string ReplaceQuestionText(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string text = "A file named \"" + name + "\" already exists";
  if (slash != std::string::npos) text += " in \"" + path.substr(0, slash + 1) + "\"";
  return text + ".\nDo you want to replace it?";
}

}  // namespace veltrane
