/*
 * Turns one command line into work on a server file and into an exit code: 0 for success, 1 for a
 * failure, 2 for wrong usage. Run reads the words against a table of commands and calls the
 * matching function, which finds the server file, opens or creates the store and reports problems
 * on the error stream. "sql" is the exception, as it logs in through the client interface with a
 * user and password. Results go to the output stream, so they can be piped without the messages.
 * Commands that create a server gather and check their input first and remove the file again if a
 * later step fails.
 */
#include "arserverctl/arserverctl_commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "arapi/ar_operations.h"
#include "arapi/server_directory.h"
#include "arserver/active_link_store.h"
#include "arserver/container_store.h"
#include "arserver/definition_text.h"
#include "arserver/demo_passwords.h"
#include "arserver/demo_server.h"
#include "arserver/escalation_store.h"
#include "arserver/filter_store.h"
#include "arserver/form_store.h"
#include "arserver/image_store.h"
#include "arserver/installed_files.h"
#include "arserver/menu_store.h"
#include "arserver/server_generator.h"
#include "arserver/server_store.h"
#include "arserver/user_directory.h"
#include "arserverctl/command_line.h"
#include "arserverctl/password_source.h"
#include "arvocab/ar_errors.h"

namespace arserverctl {
namespace {

constexpr const char* kPasswordVariable = "VELTRANE_PASSWORD";

// This text is written by hand and not built from the command table in Run, so a new command or
// option has to be added in both places.
constexpr const char* kUsage =
    "usage: arserverctl <command> <server> [options]   (--name value or --name=value)\n"
    "  create <server> --admin <user> [--port <n>] [--max-entries <n>]\n"
    "  import <server> <file.def>...\n"
    "  export <server> [--form <name>]... [--active-link <name>]... [--menu <name>]...\n"
    "         [--filter <name>]... [--escalation <name>]... [--container <name>]...\n"
    "         [--image <name>]... [--entries <form>]...\n"
    "  user <server> <user> [--group <group>]...\n"
    "  sql <server> --user <user> <statement>\n"
    "  generate <server> --admin <user> [--port <n>] [--seed <n>] [--forms <n>] [--fields <n>]\n"
    "           [--active-links <n>] [--actions <n>] [--action-weights <type:weight,...>]\n"
    "           [--filters <n>] [--escalations <n>] [--menus <n>] [--containers <n>]\n"
    "           [--images <n>] [--entries <n>] [--big-form-entries <n>] [--max-entries <n>]\n"
    "  demo <server> [--demo-dir <folder>] [--password-file <file>]\n"
    "  -h, --help      print this text\n"
    "  -V, --version   print the version\n"
    "Passwords come from VELTRANE_PASSWORD or a prompt (a new one is asked twice; demo:\n"
    "VELTRANE_DEMO_PASSWORD and VELTRANE_DEMO_USER_PASSWORD, made up when not set). Servers live\n"
    "in VELTRANE_SERVER_DIR. The demo's definitions are taken from --demo-dir, VELTRANE_DEMO_DIR,\n"
    "the installed copy, or ./demo.\n";

void Report(const arapi::ARStatusList& status, std::ostream& err) {
  static const char* kTypes[] = {"OK", "WARNING", "ERROR", "FATAL", "BAD STATUS"};
  for (const auto& entry : status.statusList) {
    // The type is used as an index into five names, so a value of 5 or more is shown as ERROR and
    // does not read past the table.
    err << (entry.messageType < 5 ? kTypes[entry.messageType] : "ERROR") << " " << entry.messageNum
        << ": " << entry.messageText.value_or("");
    if (entry.appendedText) err << " (" << *entry.appendedText << ")";
    err << "\n";
  }
}

std::optional<std::string> ServerFile(const std::string& server, std::ostream& err) {
  const auto path = arapi::ServerFilePath(server);
  if (!path) {
    err << "arserverctl: \"" << server << "\" cannot name a server\n";
    return std::nullopt;
  }
  std::error_code ec;
  // The folder is made on first use. A failure is not reported here but left to the store or build
  // call that needs the folder.
  std::filesystem::create_directories(path->parent_path(), ec);
  return path->string();
}

std::unique_ptr<arserver::ServerStore> OpenStore(const std::string& server, std::ostream& err) {
  const auto file = ServerFile(server, err);
  if (!file) return nullptr;
  arapi::ARStatusList status;
  auto store = arserver::ServerStore::Open(*file, &status);
  // The status is reported even when the store was opened, so warnings are shown; an empty status
  // prints nothing. A null result tells the caller to stop, with the reason already printed.
  Report(status, err);
  return store;
}

// Gives the fallback when the option is absent and no value when its text is wrong, so callers
// must tell an empty result from a 0. The message is printed here.
std::optional<int> Number(const Arguments& a, const std::string& name, int fallback,
                          std::ostream& err) {
  const auto text = a.Option(name);
  if (!text) return fallback;
  char* end = nullptr;
  const long value = std::strtol(text->c_str(), &end, 10);
  // strtol stops at the first character it cannot use, so "12x" leaves end at the x and is
  // refused. Empty text leaves end at the terminator and needs its own check. A number too large
  // for long comes back as the largest long, which is above the limit. What passes lies between 0
  // and 100000000 and fits an int.
  if (text->empty() || *end != '\0' || value < 0 || value > 100000000) {
    err << "arserverctl: --" << name << " takes a whole number\n";
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// Shared by "create" and "generate": checks the options, gets the password, makes the file and
// stores the first user. A null result means the reason was reported where one was known and a
// file made here was removed.
std::unique_ptr<arserver::ServerStore> CreateWithAdministrator(const std::string& server,
                                                               const Arguments& a,
                                                               std::ostream& err) {
  const auto admin = a.Option("admin");
  const auto port = Number(a, "port", 0, err);
  const auto maxEntries = Number(a, "max-entries", 0, err);
  const auto file = ServerFile(server, err);
  // All four values are read before any is judged, so several mistakes are shown in one run. The
  // missing administrator is the one that has not printed its own message yet.
  if (!admin || !port || !maxEntries || !file) {
    if (!admin) err << "arserverctl: --admin <user> names the server's administrator\n";
    return nullptr;
  }
  // The password is asked before the store is created, so a mistyped or empty one leaves no file
  // behind.
  const PasswordRead password = ReadNewPassword(kPasswordVariable, *admin);
  if (!password.password) {
    err << "arserverctl: " << password.problem << "\n";
    return nullptr;
  }
  arapi::ARStatusList status;
  auto store = arserver::ServerStore::Create(*file, &status);
  if (!store || !store->SetPort(*port) ||
      !store->SetMaxEntries(static_cast<unsigned>(*maxEntries)) ||
      !arserver::PutUser(store->Db(), *admin, *password.password, {"Administrator"}, &status)) {
    Report(status, err);
    // A store that exists here was made by this call, so its file may go. A null store means
    // Create refused, and whatever stands at that path is not ours to delete.
    if (store) {
      // The store is let go first, so the file is no longer held open by it when it is removed.
      store.reset();
      std::filesystem::remove(*file);
    }
    return nullptr;
  }
  return store;
}

int Create(const Arguments& a, std::ostream& out, std::ostream& err) {
  auto store = CreateWithAdministrator(a.positional[1], a, err);
  if (!store) return 1;
  out << "Created " << store->Path() << "\n";
  return 0;
}

// The most a definition file may hold: far more than a full service-management installation
// exports, and far less than a device that never ends (/dev/zero) would fill memory with.
constexpr std::size_t kMaxDefinitionBytes = std::size_t{1} << 30;

// Either the text is there and the problem is empty, or the other way round. An empty file is a
// text of no characters, not a problem.
struct FileRead {
  std::optional<std::string> text;
  std::string problem;  ///< when there is no text: "is a folder", ...
};

FileRead Problem(std::string problem) { return {std::nullopt, std::move(problem)}; }

std::string TooLarge() {
  return "is larger than " + std::to_string(kMaxDefinitionBytes) +
         " bytes, the most a definition file may hold";
}

// A definition file whole, or why not: a folder, a device or a read that fails part of the way
// would otherwise import nothing or a text cut short. A pipe is read (to the limit).
FileRead ReadDefinitionFile(const std::string& path) {
  // O_NOCTTY keeps a terminal given as the path from becoming the controlling terminal of the
  // process. O_CLOEXEC keeps the descriptor out of programs started later. Opening a named pipe
  // waits here until something opens it for writing.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Problem(std::string("cannot be opened (") + std::strerror(errno) + ")");
  // Closes the descriptor on each of the returns below, so none of them has to do it.
  struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  // The open descriptor is asked, not the path, so the kind and size belong to the very file that
  // is read below, even if the path is replaced meanwhile.
  if (::fstat(fd, &info) != 0) {
    return Problem(std::string("cannot be read (") + std::strerror(errno) + ")");
  }
  if (S_ISDIR(info.st_mode)) return Problem("is a folder, not a definition file");
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
    return Problem("is a device, not a definition file");
  }
  // A size can be relied on for regular files alone, which is why a pipe is left to the check in
  // the loop. This one turns a large file down before a byte is read.
  if (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > kMaxDefinitionBytes) {
    return Problem(TooLarge());
  }
  std::string text;
  // The size is a hint that saves copying while the text grows; the loop still reads to the real
  // end.
  if (S_ISREG(info.st_mode)) text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  while (true) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      // A signal may interrupt a read before any byte has come. That is no failure of the file, so
      // the read is repeated.
      if (errno == EINTR) continue;
      return Problem(std::string("could not be read to its end (") + std::strerror(errno) + ")");
    }
    // The limit is checked before the bytes are added, because a pipe gives no size and a file can
    // grow while it is read. The limit is 1073741824 bytes: a text of exactly that length passes,
    // one byte more is refused.
    if (text.size() + static_cast<std::size_t>(count) > kMaxDefinitionBytes) {
      return Problem(TooLarge());
    }
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return {std::move(text), {}};
}

// Imports the files in the order given and stops at the first that fails. Files before it have
// been imported and reported by then, and nothing here takes them back.
int Import(const Arguments& a, std::ostream& out, std::ostream& err) {
  auto store = OpenStore(a.positional[1], err);
  if (!store) return 1;
  // Word 0 is the command and word 1 the server, so the files start at word 2.
  for (std::size_t i = 2; i < a.positional.size(); ++i) {
    const FileRead read = ReadDefinitionFile(a.positional[i]);
    // The file is read whole before the store is touched, so a read that breaks off cannot import
    // half a file.
    if (!read.text) {
      err << "arserverctl: " << a.positional[i] << " " << read.problem
          << "; nothing of it was imported\n";
      return 1;
    }
    arapi::ARStatusList status;
    if (!arserver::ImportDefinitionText(store->Db(), *read.text, &status)) {
      err << a.positional[i] << ":\n";
      Report(status, err);
      return 1;
    }
    out << "Imported " << a.positional[i] << "\n";
  }
  return 0;
}

// Collects pairs of item type and name, then has them written as text. Named items come grouped by
// kind, not in the order of the command line.
int Export(const Arguments& a, std::ostream& out, std::ostream& err) {
  auto store = OpenStore(a.positional[1], err);
  if (!store) return 1;
  std::vector<std::pair<std::uint32_t, std::string>> items;
  for (const auto& name : a.All("form")) items.emplace_back(arapi::AR_STRUCT_ITEM_SCHEMA, name);
  for (const auto& name : a.All("active-link")) {
    items.emplace_back(arapi::AR_STRUCT_ITEM_ACTIVE_LINK, name);
  }
  for (const auto& name : a.All("menu")) items.emplace_back(arapi::AR_STRUCT_ITEM_CHAR_MENU, name);
  for (const auto& name : a.All("filter")) items.emplace_back(arapi::AR_STRUCT_ITEM_FILTER, name);
  for (const auto& name : a.All("escalation")) {
    items.emplace_back(arapi::AR_STRUCT_ITEM_ESCALATION, name);
  }
  for (const auto& name : a.All("container")) {
    items.emplace_back(arapi::AR_STRUCT_ITEM_CONTAINER, name);
  }
  for (const auto& name : a.All("image")) items.emplace_back(arapi::AR_STRUCT_ITEM_IMAGE, name);
  auto entryForms = a.All("entries");
  // The whole server is exported just when nothing at all was named. With --entries alone the list
  // of definitions stays empty and the result holds entries and no forms.
  if (items.empty() && entryForms.empty()) {
    for (const auto& name : arserver::ListFormNames(store->Db(), 0, 0)) {
      items.emplace_back(arapi::AR_STRUCT_ITEM_SCHEMA, name);
    }
    for (const auto& name : arserver::ListActiveLinkNames(store->Db(), nullptr, 0)) {
      items.emplace_back(arapi::AR_STRUCT_ITEM_ACTIVE_LINK, name);
    }
    for (const auto& name : arserver::ListCharMenuNames(store->Db(), 0, {}, {})) {
      items.emplace_back(arapi::AR_STRUCT_ITEM_CHAR_MENU, name);
    }
    for (const auto& name : arserver::ListFilterNames(store->Db(), nullptr, 0)) {
      items.emplace_back(arapi::AR_STRUCT_ITEM_FILTER, name);
    }
    for (const auto& name : arserver::ListEscalationNames(store->Db(), nullptr, 0)) {
      items.emplace_back(arapi::AR_STRUCT_ITEM_ESCALATION, name);
    }
    for (const auto& container : arserver::ReadContainers(store->Db(), {})) {
      // The list may hold empty places, which are passed over since they have no name to export.
      if (container) items.emplace_back(arapi::AR_STRUCT_ITEM_CONTAINER, container->name);
    }
    for (const auto& name : arserver::ListImageNames(store->Db(), 0, nullptr)) {
      items.emplace_back(arapi::AR_STRUCT_ITEM_IMAGE, name);
    }
    // In a full export the entries come from the regular forms; other kinds of form still appear
    // with their definitions.
    entryForms = arserver::ListFormNames(store->Db(), arapi::AR_SCHEMA_REGULAR, 0);
  }
  std::string text;
  arapi::ARStatusList status;
  // Both steps write into one text, definitions first and entries behind them. It is printed after
  // both have succeeded, so a failed export leaves the output empty and not cut short.
  if (!arserver::ExportDefinitionText(store->Db(), items, &text, &status) ||
      !arserver::AppendEntryText(store->Db(), entryForms, &text, &status)) {
    Report(status, err);
    return 1;
  }
  out << text;
  return 0;
}

// The store is opened before the password is asked, so a wrong server name is reported without
// making anyone type.
int User(const Arguments& a, std::ostream& out, std::ostream& err) {
  auto store = OpenStore(a.positional[1], err);
  if (!store) return 1;
  const std::string& user = a.positional[2];
  const PasswordRead password = ReadNewPassword(kPasswordVariable, user);
  if (!password.password) {
    err << "arserverctl: " << password.problem << "\n";
    return 1;
  }
  arapi::ARStatusList status;
  // Without --group the list of groups is empty, and the user is stored with that empty list.
  if (!arserver::PutUser(store->Db(), user, *password.password, a.All("group"), &status)) {
    Report(status, err);
    return 1;
  }
  out << "Stored user " << user << "\n";
  return 0;
}

// Makes one cell of the "sql" output. A null gives empty text, so it looks the same as an empty
// string.
std::string CellText(const arapi::ARValueStruct& value) {
  switch (value.dataType) {
    case arapi::AR_DATA_TYPE_NULL:
      return {};
    case arapi::AR_DATA_TYPE_INTEGER:
    case arapi::AR_DATA_TYPE_ULONG:
      return std::to_string(value.intVal);
    case arapi::AR_DATA_TYPE_REAL: {
      std::ostringstream text;
      // The stream's default precision is six significant digits, so 1234567.5 is shown as
      // 1.23457e+06.
      text << value.realVal;
      return text.str();
    }
    case arapi::AR_DATA_TYPE_BYTES:
      // Raw bytes could break the lines and tabs of the output, so just their number is shown,
      // such as "(3 bytes)".
      return '(' + std::to_string(value.bytes.size()) + " bytes)";
    default:
      return value.charVal;
  }
}

int Sql(const Arguments& a, std::ostream& out, std::ostream& err) {
  const auto user = a.Option("user");
  // The command table lists the options a command may take, not those it must have, so the missing
  // user is found here and answered as wrong usage.
  if (!user) {
    err << "arserverctl: --user <user> names who runs the statement\n";
    return 2;
  }
  // This user exists already, so the password is asked once and not repeated as for a new one.
  const PasswordRead password = ReadPassword(kPasswordVariable, *user);
  if (!password.password) {
    err << "arserverctl: " << password.problem << "\n";
    return 1;
  }
  arapi::ARControlStruct control;
  arapi::SetControlText(control.server, a.positional[1]);
  arapi::SetControlText(control.user, *user);
  arapi::SetControlText(control.password, *password.password);
  arapi::ARValueListList rows;
  unsigned matches = 0;
  arapi::ARStatusList status;
  arapi::ARGetListSQL(&control, a.positional[2], 0, &rows, &matches, &status);
  // Any entry in the status ends the command with 1, a warning included, and no rows are printed.
  if (!status.empty()) {
    Report(status, err);
    return 1;
  }
  for (const auto& row : rows.valueListList) {
    for (std::size_t c = 0; c < row.valueList.size(); ++c) {
      // The tab goes before each cell but the first, so a row has no tab at its end.
      out << (c > 0 ? "\t" : "") << CellText(row.valueList[c]);
    }
    out << "\n";
  }
  // The count goes to the error stream, which keeps the output to the rows alone.
  err << matches << " row(s)\n";
  return 0;
}

// A line per tenth of each kind made, so a long generation shows that it goes on.
std::function<void(std::string_view, int, int)> GenerationProgress(std::ostream& err) {
  // The last kind and the last tenth live inside the returned function and carry over between
  // calls, so each copy of it counts for itself. The error stream is held by reference and must
  // outlive the generation.
  return
      [&err, last = std::string(), shown = -1](std::string_view what, int done, int total) mutable {
        if (what != last) {
          // The name is copied because the view may point to text that is gone by the next call.
          last = std::string(what);
          // With -1 the first report of a new kind gets its line, even at tenth 0.
          shown = -1;
        }
        // Nothing to make means nothing to report, and the division below needs a total above 0.
        if (total <= 0) return;
        // Whole division gives 0 to 10. With a total of 25, done 1 gives 0 and prints, 2 gives 0
        // again and is silent, 3 gives 1 and prints. A kind shows at most eleven lines, however
        // many items it has.
        const int tenth = done * 10 / total;
        if (tenth <= shown) return;
        shown = tenth;
        err << "arserverctl: " << what << " " << done << " of " << total << "\n" << std::flush;
      };
}

int Generate(const Arguments& a, std::ostream& out, std::ostream& err) {
  arserver::GeneratorSettings settings;
  // Without --seed the seed is 1 and not a random one, so two runs with the same options build the
  // same content. The other numbers fall back to the defaults that GeneratorSettings brings along.
  const auto seed = Number(a, "seed", 1, err);
  const auto forms = Number(a, "forms", settings.forms, err);
  const auto fields = Number(a, "fields", settings.fieldsPerForm, err);
  const auto links = Number(a, "active-links", settings.activeLinks, err);
  const auto actions = Number(a, "actions", settings.actionsPerActiveLink, err);
  const auto filters = Number(a, "filters", settings.filters, err);
  const auto escalations = Number(a, "escalations", settings.escalations, err);
  const auto images = Number(a, "images", settings.images, err);
  const auto entries = Number(a, "entries", settings.entriesPerForm, err);
  const auto bigForm = Number(a, "big-form-entries", settings.bigFormEntries, err);
  const auto menus = Number(a, "menus", settings.menus, err);
  const auto containers = Number(a, "containers", settings.containers, err);
  // The numbers are judged together after all were read, so each wrong one has printed its own
  // message by now.
  if (!seed || !forms || !fields || !links || !actions || !filters || !escalations || !images ||
      !entries || !bigForm || !menus || !containers) {
    return 2;
  }
  settings.seed = static_cast<std::uint64_t>(*seed);
  settings.forms = *forms;
  settings.fieldsPerForm = *fields;
  settings.activeLinks = *links;
  settings.actionsPerActiveLink = *actions;
  settings.filters = *filters;
  settings.escalations = *escalations;
  settings.images = *images;
  settings.entriesPerForm = *entries;
  settings.bigFormEntries = *bigForm;
  settings.menus = *menus;
  settings.containers = *containers;
  // The weights are parsed into the settings before the server is created, so a wrong list costs
  // no file.
  if (const auto weights = a.Option("action-weights");
      weights && !arserver::ParseActionWeights(*weights, &settings)) {
    err << "arserverctl: --action-weights takes type:weight pairs, types 1 to 18\n";
    return 2;
  }
  auto store = CreateWithAdministrator(a.positional[1], a, err);
  // A bad --port or --max-entries is found inside this call and ends with 1, while the numbers
  // read above end with 2.
  if (!store) return 1;
  settings.progress = GenerationProgress(err);
  arapi::ARStatusList status;
  if (!arserver::GenerateServer(store->Db(), settings, &status)) {
    Report(status, err);
    // The path is copied because the store that knows it is destroyed before the file is removed.
    const std::string path = store->Path();
    store.reset();
    // A half-filled server is removed, so the same command can be run again under the same name.
    std::filesystem::remove(path);
    return 1;
  }
  out << "Generated " << store->Path() << "\n";
  return 0;
}

int Demo(const Arguments& a, std::ostream& out, std::ostream& err) {
  const auto file = ServerFile(a.positional[1], err);
  if (!file) return 1;
  // An installed arserverctl finds the definitions installed with it.
  std::string folder = arserver::InstalledDemoFolder().value_or("demo").string();
  // The sources are tried from weakest to strongest, each replacing the one before: ./demo, the
  // installed copy, the variable, and last the option.
  if (const char* dir = std::getenv("VELTRANE_DEMO_DIR")) folder = dir;
  if (const auto dir = a.Option("demo-dir")) folder = *dir;
  std::error_code ec;
  // An existing server is turned down before passwords are made up or anything is written. If the
  // check itself fails, exists answers false and the build has to report the trouble.
  if (std::filesystem::exists(*file, ec)) {
    err << "arserverctl: the server \"" << a.positional[1] << "\" exists already (" << *file
        << "). To build it anew, remove that file first (rm \"" << *file
        << "\"); to build another demo server beside it, give it another name "
           "(arserverctl demo demo2).\n";
    return 1;
  }
  std::string madeUp;
  // The passwords made up here are also added to madeUp as text for the user. It stays empty when
  // both came from the environment.
  const arserver::DemoPasswords passwords = arserver::DemoPasswordsFromEnvironment(&madeUp);
  arapi::ARStatusList status;
  if (!arserver::BuildDemoServer(*file, folder, passwords, &status)) {
    Report(status, err);
    return 1;
  }
  out << "Built the demo server " << *file << "\n";
  // The passwords are shown after the build has succeeded, so they belong to a server that exists.
  if (!madeUp.empty()) {
    out << "Made-up passwords (shown once):\n" << madeUp;
    std::string reason;
    // The file is written when there is a made-up password to keep; with both given,
    // --password-file has no effect. The passwords were printed before this, so they are not lost
    // when the file cannot be written. That failure gives 1, but the server stays.
    if (const auto path = a.Option("password-file");
        path && !arserver::WritePrivateFile(*path, madeUp, &reason)) {
      err << "arserverctl: " << *path << " cannot be written: " << reason << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // What each command takes: its words after the command name and its options.
  using Command = int (*)(const Arguments&, std::ostream&, std::ostream&);
  // The word counts are what lets the commands read positional[1] and positional[2] without a
  // check of their own: a line with too few words does not get past ReadCommandLine. The table is
  // static, so the command that the result points to stays valid.
  static const std::vector<CommandSpec> kCommands = {
      {"create", 1, 1, {"admin", "port", "max-entries"}, "<server> --admin <user>"},
      {"import", 2, -1, {}, "<server> <file.def>..."},
      {"export",
       1,
       1,
       {"form", "active-link", "filter", "escalation", "menu", "container", "image", "entries"},
       "<server>"},
      {"user", 2, 2, {"group"}, "<server> <user>"},
      {"sql", 2, 2, {"user"}, "<server> --user <user> <statement>"},
      {"generate",
       1,
       1,
       {"admin", "port", "max-entries", "seed", "forms", "fields", "active-links", "actions",
        "action-weights", "filters", "escalations", "menus", "containers", "images", "entries",
        "big-form-entries"},
       "<server> --admin <user>"},
      {"demo", 1, 1, {"demo-dir", "password-file"}, "<server>"},
  };
  // Each name in the table above needs an entry here, because the lookup at the end throws for a
  // name it does not find.
  static const std::map<std::string_view, Command> kRun = {
      {"create", Create}, {"import", Import},     {"export", Export}, {"user", User},
      {"sql", Sql},       {"generate", Generate}, {"demo", Demo}};
  const CommandLine line = ReadCommandLine(args, kCommands);
  switch (line.kind) {
    case CommandLine::Kind::Help:
      out << kUsage;
      return 0;
    case CommandLine::Kind::Version:
      out << "arserverctl, the stand-in AR System server of Veltrane 8.0\n";
      return 0;
    case CommandLine::Kind::Bad:
      // The problem text comes without a prefix; the program name and the hint to the help are
      // added here for each refusal.
      err << "arserverctl: " << line.problem << "\nRun \"arserverctl --help\" for the usage.\n";
      return 2;
    case CommandLine::Kind::Run:
      break;
  }
  return kRun.at(line.command->name)(line.arguments, out, err);
}

}  // namespace arserverctl
