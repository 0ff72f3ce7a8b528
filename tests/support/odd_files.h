#pragma once
// What may stand where a program expects a settings file: a folder, a named pipe with no
// writer (which blocks whoever opens it for reading and waits), and a device that never ends
// (a link to /dev/zero).

#include <string>
#include <vector>

namespace veltrane::testing {

enum class OddFile { Folder, NamedPipe, EndlessDevice };

/// Every kind, for tables of cases.
std::vector<OddFile> OddFiles();
/// The kind's name for test output.
const char* OddFileName(OddFile kind);

/// Puts something of that kind at path (nothing may be there).
void MakeOddFile(const std::string& path, OddFile kind);
/// Whether path still holds what MakeOddFile put there.
bool IsOddFile(const std::string& path, OddFile kind);

}  // namespace veltrane::testing
