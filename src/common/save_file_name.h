#pragma once

#include <string>

namespace veltrane {

/// The chosen path with the default extension (such as ".csv") appended when the file name has
/// no extension of its own.
std::string AppendDefaultExtension(const std::string& path, const std::string& extension);

/// Whether the Save dialog must ask before the file at path is replaced. The chooser asks
/// about the name it was given (chosen) itself; a path that got the default extension
/// afterwards is a name it never saw, so it needs the question when something is there
/// (pathExists).
bool AskBeforeReplacing(const std::string& chosen, const std::string& path, bool pathExists);

/// The question asked then: the file's name and folder, and whether to replace it.
std::string ReplaceQuestionText(const std::string& path);

}  // namespace veltrane
