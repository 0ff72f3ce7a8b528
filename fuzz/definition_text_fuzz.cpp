// Definition text, as an import reads it: any bytes are either stored or refused with one
// error that names its line ("line N: ...") in a message a person can read, and a refused
// import leaves the server as it was.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "arserver/definition_text.h"
#include "arserver/server_store.h"
#include "fuzz_check.h"

namespace {

using veltrane::fuzz::Check;

// A server file of its own for the run, made new after each import that stored something so
// that every input meets the same server.
class FuzzServer {
 public:
  FuzzServer() {
    char pattern[] = "/tmp/veltrane-fuzz-XXXXXX";
    Check(::mkdtemp(pattern) != nullptr, "a temporary folder can be made");
    m_folder = pattern;
    Renew();
  }
  ~FuzzServer() {
    m_store.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
  }
  FuzzServer(const FuzzServer&) = delete;
  FuzzServer& operator=(const FuzzServer&) = delete;

  arserver::Database& Db() { return m_store->Db(); }

  void Renew() {
    m_store.reset();
    std::error_code ec;
    const std::string path = m_folder + "/server.db";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix, ec);
    arapi::ARStatusList status;
    m_store = arserver::ServerStore::Create(path, &status);
    Check(m_store != nullptr, "the server file can be made");
  }

  /// The definitions the server holds and the version of its tables (which a new form's
  /// entry table changes), to tell that a refused import stored nothing.
  std::string Contents() {
    auto count = Db().Prepare(
        "SELECT (SELECT count(*) FROM sv_form) || ' ' || (SELECT count(*) FROM sv_field) || ' ' ||"
        " (SELECT count(*) FROM sv_actlink) || ' ' || (SELECT count(*) FROM sv_container) || ' ' ||"
        " (SELECT count(*) FROM sv_char_menu) || ' ' || (SELECT count(*) FROM sv_image)");
    auto version = Db().Prepare("PRAGMA schema_version");
    Check(count.Step() && version.Step(), "the server's contents can be counted");
    return count.Text(0) + " " + version.Text(0);
  }

 private:
  std::string m_folder;
  std::unique_ptr<arserver::ServerStore> m_store;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzServer server;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string before = server.Contents();
  arapi::ARStatusList status;
  if (arserver::ImportDefinitionText(server.Db(), text, &status)) {
    server.Renew();
    return 0;
  }
  Check(status.numItems() == 1, "a refused import gives one error");
  const auto& error = status.statusList[0];
  Check(error.messageType == arapi::AR_RETURN_ERROR, "the refusal is an error");
  const std::string appended = error.appendedText.value_or("");
  Check(appended.rfind("line ", 0) == 0, "the error names its line", appended);
  Check(veltrane::fuzz::IsReadableMessage(appended), "the error is readable", appended);
  Check(server.Contents() == before, "a refused import stores nothing");
  return 0;
}
