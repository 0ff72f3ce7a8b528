#pragma once
// The toolkit's configuration over the checked profile (app/profile_file.h): it reads only the
// content the check let through, and writes the file back through the core's file replacement,
// never when the profile was damaged.

#include <wx/fileconf.h>
#include <wx/sstream.h>

#include <string>

#include "app/profile_file.h"

namespace veltrane {

class ProfileConfig : public wxFileConfig {
 public:
  /// The configuration of a profile read from path.
  ProfileConfig(const ProfileRead& read, std::string path);
  ~ProfileConfig() override;

  /// Writes the profile when it changed and was not damaged; true when nothing needed writing.
  bool Flush(bool currentOnly = false) override;

 private:
  ProfileConfig(const ProfileRead& read, std::string path, wxStringInputStream&& content);

  std::string m_path;
  std::string m_written;  ///< the file's content as last read or written
  bool m_keepFile;        ///< the profile was damaged: the file stays as it is
};

/// Reads the profile of the data folder and makes it the program's configuration.
void InstallProfileConfig();

}  // namespace veltrane
