/*
 * Keeps the toolkit's configuration in memory, filled from text that was already read, and saves
 * it by serialising everything to a string and replacing the file when that string differs from
 * m_written.
 */
#include "app/ui/profile_config.h"

#include "common/application_info.h"
#include "common/ui/wx_string.h"
#include "exports/file_replace.h"

namespace veltrane {

// The stream is a temporary, which cannot bind to the reference the base class takes; the private
// constructor gives it a name, and it lives until construction is done.
ProfileConfig::ProfileConfig(const ProfileRead& read, std::string path)
    : ProfileConfig(read, std::move(path), wxStringInputStream(ToWx(read.text))) {}

ProfileConfig::ProfileConfig(const ProfileRead& read, std::string path,
                             wxStringInputStream&& content)
    : wxFileConfig(content),
      m_path(std::move(path)),
      m_written(read.text),
      m_keepFile(read.damaged) {
  SetAppName(kAppTitle);
  SetVendorName("Local AppWizard-Generated Applications");
}

// Flushing must happen here: once the base destructor runs, a virtual call no longer reaches this
// override.
ProfileConfig::~ProfileConfig() { Flush(); }

bool ProfileConfig::Flush(bool) {
  if (m_keepFile) return true;
  wxStringOutputStream out;
  if (!Save(out)) return false;
  const std::string text = FromWx(out.GetString());
  if (text == m_written) return true;
  if (!ReplaceFile(m_path, text)) return false;
  // Updated only after a successful replacement, so a failed write is tried again at the next
  // flush.
  m_written = text;
  return true;
}

void InstallProfileConfig() {
  const std::string path = ProfileFilePath();
  // Set returns the configuration that was installed before, which the caller owns; deleting null
  // is harmless.
  delete wxConfigBase::Set(new ProfileConfig(ReadProfileFile(path), path));
}

}  // namespace veltrane
