#include "arserverctl/arserverctl_commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "arvocab/ar_errors.h"
#include "arapi/ar_operations.h"
#include "arapi/server_directory.h"
#include "arserver/active_link_store.h"
#include "arserver/container_store.h"
#include "arserver/definition_text.h"
#include "arserver/demo_server.h"
#include "arserver/form_store.h"
#include "arserver/image_store.h"
#include "arserver/menu_store.h"
#include "arserver/server_generator.h"
#include "arserver/server_store.h"
#include "arserver/user_directory.h"
#include "arserverctl/password_source.h"

namespace arserverctl {
namespace {

constexpr const char* kPasswordVariable = "VELTRANE_PASSWORD";
constexpr const char* kDemoPasswordVariable = "VELTRANE_DEMO_PASSWORD";
constexpr const char* kDemoUserPasswordVariable = "VELTRANE_DEMO_USER_PASSWORD";

constexpr const char* kUsage =
    "usage: arserverctl <command> <server> [options]\n"
    "  create <server> --admin <user> [--port <n>] [--max-entries <n>]\n"
    "  import <server> <file.def>...\n"
    "  export <server> [--form <name>]... [--active-link <name>]... [--menu <name>]...\n"
    "         [--container <name>]... [--image <name>]... [--entries <form>]...\n"
    "  user <server> <user> [--group <group>]...\n"
    "  sql <server> --user <user> <statement>\n"
    "  generate <server> --admin <user> [--seed <n>] [--forms <n>] [--fields <n>]\n"
    "           [--active-links <n>] [--actions <n>] [--action-weights <type:weight,...>]\n"
    "           [--menus <n>] [--containers <n>]\n"
    "           [--images <n>] [--entries <n>] [--big-form-entries <n>] [--max-entries <n>]\n"
    "  demo <server> [--demo-dir <folder>] [--password-file <file>]\n"
    "Passwords come from VELTRANE_PASSWORD or a prompt (demo: VELTRANE_DEMO_PASSWORD and\n"
    "VELTRANE_DEMO_USER_PASSWORD, made up when not set). Servers live in VELTRANE_SERVER_DIR.\n";

// The words of a command line: the positional ones in order, and every --option's values.
struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::vector<std::string>> options;
  bool ok = true;

  std::optional<std::string> Option(const std::string& name) const {
    const auto found = options.find(name);
    if (found == options.end() || found->second.empty()) return std::nullopt;
    return found->second.back();
  }
  std::vector<std::string> All(const std::string& name) const {
    const auto found = options.find(name);
    return found == options.end() ? std::vector<std::string>{} : found->second;
  }
};

Arguments Split(const std::vector<std::string>& args) {
  Arguments result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i].rfind("--", 0) == 0) {
      if (i + 1 >= args.size()) {
        result.ok = false;
        break;
      }
      result.options[args[i].substr(2)].push_back(args[i + 1]);
      ++i;
    } else {
      result.positional.push_back(args[i]);
    }
  }
  return result;
}

void Report(const arapi::ARStatusList& status, std::ostream& err) {
  static const char* kTypes[] = {"OK", "WARNING", "ERROR", "FATAL", "BAD STATUS"};
  for (const auto& entry : status.statusList) {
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
  std::filesystem::create_directories(path->parent_path(), ec);
  return path->string();
}

std::unique_ptr<arserver::ServerStore> OpenStore(const std::string& server, std::ostream& err) {
  const auto file = ServerFile(server, err);
  if (!file) return nullptr;
  arapi::ARStatusList status;
  auto store = arserver::ServerStore::Open(*file, &status);
  Report(status, err);
  return store;
}

std::optional<int> Number(const Arguments& a, const std::string& name, int fallback,
                          std::ostream& err) {
  const auto text = a.Option(name);
  if (!text) return fallback;
  char* end = nullptr;
  const long value = std::strtol(text->c_str(), &end, 10);
  if (text->empty() || *end != '\0' || value < 0 || value > 100000000) {
    err << "arserverctl: --" << name << " takes a whole number\n";
    return std::nullopt;
  }
  return static_cast<int>(value);
}

std::unique_ptr<arserver::ServerStore> CreateWithAdministrator(const std::string& server,
                                                               const Arguments& a,
                                                               std::ostream& err) {
  const auto admin = a.Option("admin");
  const auto port = Number(a, "port", 0, err);
  const auto maxEntries = Number(a, "max-entries", 0, err);
  const auto file = ServerFile(server, err);
  if (!admin || !port || !maxEntries || !file) {
    if (!admin) err << "arserverctl: --admin <user> names the server's administrator\n";
    return nullptr;
  }
  const auto password = ReadPassword(kPasswordVariable, "Password of " + *admin + ": ");
  if (!password) {
    err << "arserverctl: set VELTRANE_PASSWORD or run on a terminal\n";
    return nullptr;
  }
  arapi::ARStatusList status;
  auto store = arserver::ServerStore::Create(*file, &status);
  if (!store || !store->SetPort(*port) ||
      !store->SetMaxEntries(static_cast<unsigned>(*maxEntries)) ||
      !arserver::PutUser(store->Db(), *admin, *password, {"Administrator"}, &status)) {
    Report(status, err);
    if (store) {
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

int Import(const Arguments& a, std::ostream& out, std::ostream& err) {
  if (a.positional.size() < 3) {
    err << kUsage;
    return 2;
  }
  auto store = OpenStore(a.positional[1], err);
  if (!store) return 1;
  for (std::size_t i = 2; i < a.positional.size(); ++i) {
    std::ifstream in(a.positional[i], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
      err << "arserverctl: " << a.positional[i] << " cannot be read\n";
      return 1;
    }
    arapi::ARStatusList status;
    if (!arserver::ImportDefinitionText(store->Db(), text.str(), &status)) {
      err << a.positional[i] << ":\n";
      Report(status, err);
      return 1;
    }
    out << "Imported " << a.positional[i] << "\n";
  }
  return 0;
}

int Export(const Arguments& a, std::ostream& out, std::ostream& err) {
  auto store = OpenStore(a.positional[1], err);
  if (!store) return 1;
  std::vector<std::pair<std::uint32_t, std::string>> items;
  for (const auto& name : a.All("form")) items.emplace_back(arapi::AR_STRUCT_ITEM_SCHEMA, name);
  for (const auto& name : a.All("active-link")) {
    items.emplace_back(arapi::AR_STRUCT_ITEM_ACTIVE_LINK, name);
  }
  for (const auto& name : a.All("menu")) items.emplace_back(arapi::AR_STRUCT_ITEM_CHAR_MENU, name);
  for (const auto& name : a.All("container")) {
    items.emplace_back(arapi::AR_STRUCT_ITEM_CONTAINER, name);
  }
  for (const auto& name : a.All("image")) items.emplace_back(arapi::AR_STRUCT_ITEM_IMAGE, name);
  auto entryForms = a.All("entries");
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
    for (const auto& container : arserver::ReadContainers(store->Db(), {})) {
      if (container) items.emplace_back(arapi::AR_STRUCT_ITEM_CONTAINER, container->name);
    }
    for (const auto& name : arserver::ListImageNames(store->Db(), 0, nullptr)) {
      items.emplace_back(arapi::AR_STRUCT_ITEM_IMAGE, name);
    }
    entryForms = arserver::ListFormNames(store->Db(), arapi::AR_SCHEMA_REGULAR, 0);
  }
  std::string text;
  arapi::ARStatusList status;
  if (!arserver::ExportDefinitionText(store->Db(), items, &text, &status) ||
      !arserver::AppendEntryText(store->Db(), entryForms, &text, &status)) {
    Report(status, err);
    return 1;
  }
  out << text;
  return 0;
}

int User(const Arguments& a, std::ostream& out, std::ostream& err) {
  if (a.positional.size() != 3) {
    err << kUsage;
    return 2;
  }
  auto store = OpenStore(a.positional[1], err);
  if (!store) return 1;
  const std::string& user = a.positional[2];
  const auto password = ReadPassword(kPasswordVariable, "Password of " + user + ": ");
  if (!password) {
    err << "arserverctl: set VELTRANE_PASSWORD or run on a terminal\n";
    return 1;
  }
  arapi::ARStatusList status;
  if (!arserver::PutUser(store->Db(), user, *password, a.All("group"), &status)) {
    Report(status, err);
    return 1;
  }
  out << "Stored user " << user << "\n";
  return 0;
}

std::string CellText(const arapi::ARValueStruct& value) {
  switch (value.dataType) {
    case arapi::AR_DATA_TYPE_NULL:
      return {};
    case arapi::AR_DATA_TYPE_INTEGER:
    case arapi::AR_DATA_TYPE_ULONG:
      return std::to_string(value.intVal);
    case arapi::AR_DATA_TYPE_REAL: {
      std::ostringstream text;
      text << value.realVal;
      return text.str();
    }
    case arapi::AR_DATA_TYPE_BYTES:
      return "(" + std::to_string(value.bytes.size()) + " bytes)";
    default:
      return value.charVal;
  }
}

int Sql(const Arguments& a, std::ostream& out, std::ostream& err) {
  const auto user = a.Option("user");
  if (a.positional.size() != 3 || !user) {
    err << kUsage;
    return 2;
  }
  const auto password = ReadPassword(kPasswordVariable, "Password of " + *user + ": ");
  if (!password) {
    err << "arserverctl: set VELTRANE_PASSWORD or run on a terminal\n";
    return 1;
  }
  arapi::ARControlStruct control;
  arapi::SetControlText(control.server, a.positional[1]);
  arapi::SetControlText(control.user, *user);
  arapi::SetControlText(control.password, *password);
  arapi::ARValueListList rows;
  unsigned matches = 0;
  arapi::ARStatusList status;
  arapi::ARGetListSQL(&control, a.positional[2], 0, &rows, &matches, &status);
  if (!status.empty()) {
    Report(status, err);
    return 1;
  }
  for (const auto& row : rows.valueListList) {
    for (std::size_t c = 0; c < row.valueList.size(); ++c) {
      out << (c > 0 ? "\t" : "") << CellText(row.valueList[c]);
    }
    out << "\n";
  }
  err << matches << " row(s)\n";
  return 0;
}

int Generate(const Arguments& a, std::ostream& out, std::ostream& err) {
  arserver::GeneratorSettings settings;
  const auto seed = Number(a, "seed", 1, err);
  const auto forms = Number(a, "forms", settings.forms, err);
  const auto fields = Number(a, "fields", settings.fieldsPerForm, err);
  const auto links = Number(a, "active-links", settings.activeLinks, err);
  const auto actions = Number(a, "actions", settings.actionsPerActiveLink, err);
  const auto images = Number(a, "images", settings.images, err);
  const auto entries = Number(a, "entries", settings.entriesPerForm, err);
  const auto bigForm = Number(a, "big-form-entries", settings.bigFormEntries, err);
  const auto menus = Number(a, "menus", settings.menus, err);
  const auto containers = Number(a, "containers", settings.containers, err);
  if (!seed || !forms || !fields || !links || !actions || !images || !entries || !bigForm ||
      !menus || !containers) {
    return 2;
  }
  settings.seed = static_cast<std::uint64_t>(*seed);
  settings.forms = *forms;
  settings.fieldsPerForm = *fields;
  settings.activeLinks = *links;
  settings.actionsPerActiveLink = *actions;
  settings.images = *images;
  settings.entriesPerForm = *entries;
  settings.bigFormEntries = *bigForm;
  settings.menus = *menus;
  settings.containers = *containers;
  if (const auto weights = a.Option("action-weights");
      weights && !arserver::ParseActionWeights(*weights, &settings)) {
    err << "arserverctl: --action-weights takes type:weight pairs, types 1 to 18\n";
    return 2;
  }
  auto store = CreateWithAdministrator(a.positional[1], a, err);
  if (!store) return 1;
  arapi::ARStatusList status;
  if (!arserver::GenerateServer(store->Db(), settings, &status)) {
    Report(status, err);
    const std::string path = store->Path();
    store.reset();
    std::filesystem::remove(path);
    return 1;
  }
  out << "Generated " << store->Path() << "\n";
  return 0;
}

// Writes the made-up passwords where only their owner can read them.
bool WritePasswordFile(const std::string& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return false;
  const bool ok = ::fchmod(fd, 0600) == 0 &&
                  ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return ::close(fd) == 0 && ok;
}

int Demo(const Arguments& a, std::ostream& out, std::ostream& err) {
  const auto file = ServerFile(a.positional[1], err);
  if (!file) return 1;
  std::string folder = "demo";
  if (const char* dir = std::getenv("VELTRANE_DEMO_DIR")) folder = dir;
  if (const auto dir = a.Option("demo-dir")) folder = *dir;
  arserver::DemoPasswords passwords;
  std::string madeUp;
  const auto fill = [&](const char* variable, const char* user, std::string& password) {
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
      password = value;
    } else {
      password = arserver::MakeUpPassword();
      madeUp += std::string(user) + ": " + password + "\n";
    }
  };
  fill(kDemoPasswordVariable, arserver::kDemoAdministrator, passwords.administrator);
  fill(kDemoUserPasswordVariable, arserver::kDemoUser, passwords.user);
  arapi::ARStatusList status;
  if (!arserver::BuildDemoServer(*file, folder, passwords, &status)) {
    Report(status, err);
    return 1;
  }
  out << "Built the demo server " << *file << "\n";
  if (!madeUp.empty()) {
    out << "Made-up passwords (shown once):\n" << madeUp;
    if (const auto path = a.Option("password-file"); path && !WritePasswordFile(*path, madeUp)) {
      err << "arserverctl: " << *path << " cannot be written\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const Arguments a = Split(args);
  if (!a.ok || a.positional.size() < 2) {
    err << kUsage;
    return 2;
  }
  const std::string& command = a.positional[0];
  if (command == "create") return Create(a, out, err);
  if (command == "import") return Import(a, out, err);
  if (command == "export") return Export(a, out, err);
  if (command == "user") return User(a, out, err);
  if (command == "sql") return Sql(a, out, err);
  if (command == "generate") return Generate(a, out, err);
  if (command == "demo") return Demo(a, out, err);
  err << "arserverctl: unknown command \"" << command << "\"\n" << kUsage;
  return 2;
}

}  // namespace arserverctl
