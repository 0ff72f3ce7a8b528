#include "arapi/server_session.h"

#include <sodium.h>
#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "arapi/server_directory.h"
#include "arserver/database_errors.h"
#include "arvocab/ar_errors.h"

namespace arapi {
namespace {

// Marks the bytes of the control record's reserved block that carry a port.
constexpr std::uint8_t kPortMark = 0x50;

struct CachedServer {
  std::unique_ptr<arserver::ServerStore> store;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t checkedInBatch = 0;  // the call batch that last found the file at its path
  std::map<std::string, std::string> provedLogins;  // credential digest -> stored hash
  // Kept until the file changes.
  std::map<std::string, std::shared_ptr<const arserver::UserRecord>> users;
};

struct SessionCache {
  // Waits for the servers still being opened in the background, which enter the cache when
  // they are done.
  ~SessionCache() { JoinOpeners(); }

  void JoinOpeners() {
    std::unique_lock lock(mutex);
    opened.wait(lock, [this] { return opening.empty(); });
    TakeFinishedOpeners(lock);
  }

  // Joins the threads whose file is no longer being opened (they are at their end); called with
  // the lock held, which it lets go meanwhile.
  void TakeFinishedOpeners(std::unique_lock<std::mutex>& lock) {
    std::vector<std::thread> finished;
    std::erase_if(openers, [this, &finished](auto& opener) {
      if (opening.contains(opener.first)) return false;
      finished.push_back(std::move(opener.second));
      return true;
    });
    lock.unlock();
    for (std::thread& thread : finished) {
      if (thread.joinable()) thread.join();
    }
    lock.lock();
  }

  std::mutex mutex;
  std::map<std::string, CachedServer> servers;
  // Moves whenever a server leaves the cache, so that a pointer to one taken before is known
  // to be stale.
  std::uint64_t generation = 0;
  unsigned char key[crypto_generichash_KEYBYTES] = {};
  bool keyed = false;
  // The files being opened in the background (PrepareServerSession) and their threads; opened
  // is told whenever one of them is done.
  std::set<std::string> opening;
  std::vector<std::pair<std::string, std::thread>> openers;
  std::condition_variable opened;
};

SessionCache& Cache() {
  static SessionCache cache;
  return cache;
}

std::string CredentialDigest(SessionCache& cache, const std::string& user,
                             const std::string& password) {
  if (!cache.keyed) {
    randombytes_buf(cache.key, sizeof cache.key);
    cache.keyed = true;
  }
  unsigned char digest[crypto_generichash_BYTES];
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(password.data()),
                     password.size(), cache.key, sizeof cache.key);
  return user + '\0' + std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

// The login a call of a batch proved: the control record's server, user, password and port as
// the call gave them, and what they proved. The batch's next calls, which give the same record,
// take the session without a digest of the password. The password is wiped when the batch ends
// or another login is proved.
struct ProvedLogin {
  bool known = false;
  char server[sizeof ARControlStruct::server] = {};
  char user[sizeof ARControlStruct::user] = {};
  char password[sizeof ARControlStruct::password] = {};
  std::uint8_t port[sizeof ARControlStruct::reserved522] = {};
  CachedServer* cached = nullptr;
  std::uint64_t generation = 0;
  std::shared_ptr<const arserver::UserRecord> record;

  bool Matches(const ARControlStruct& control) const {
    return known && std::memcmp(server, control.server, sizeof server) == 0 &&
           std::memcmp(user, control.user, sizeof user) == 0 &&
           std::memcmp(password, control.password, sizeof password) == 0 &&
           std::memcmp(port, control.reserved522, sizeof port) == 0;
  }
  void Forget() {
    sodium_memzero(password, sizeof password);
    known = false;
    cached = nullptr;
    record.reset();
  }
};

// The call batch of this thread: its number (0: none) and how deep it is nested. Numbers are
// never reused, so a server checked in one batch is checked again in the next.
struct ThreadBatch {
  std::uint64_t number = 0;
  int depth = 0;
  // The file of the server the batch's last call named (its name as the control record gave
  // it): the server directory is not looked up in the environment again within one batch.
  std::string server;
  std::string path;
  ProvedLogin proved;
};
std::atomic<std::uint64_t> lastBatchNumber{0};
thread_local ThreadBatch threadBatch;

// The file of the named server; none (and the status) when the name names none.
std::optional<std::string> ServerFileOf(const std::string& server, ARStatusList* status) {
  ThreadBatch& batch = threadBatch;
  if (batch.number != 0 && !batch.path.empty() && batch.server == server) return batch.path;
  const auto path = ServerFilePath(server);
  if (!path) {
    AddARError(status, ARError::Network, "no server named \"" + server + '"');
    return std::nullopt;
  }
  if (batch.number != 0) {
    batch.server = server;
    batch.path = path->string();
  }
  return path->string();
}

CachedServer* OpenCached(SessionCache& cache, std::unique_lock<std::mutex>& lock,
                         const std::string& path, ARStatusList* status) {
  // A file that is being opened in the background is not opened a second time: the call takes
  // it once it is open, or opens it itself when that failed.
  cache.opened.wait(lock, [&cache, &path] { return !cache.opening.contains(path); });
  const std::uint64_t batch = threadBatch.number;
  auto found = cache.servers.find(path);
  if (batch != 0 && found != cache.servers.end() && found->second.checkedInBatch == batch) {
    return &found->second;
  }
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (found != cache.servers.end()) {
      cache.servers.erase(found);
      ++cache.generation;
    }
    AddARError(status, ARError::Network, "no server file " + path);
    return nullptr;
  }
  if (found != cache.servers.end() && found->second.device == info.st_dev &&
      found->second.inode == info.st_ino) {
    found->second.checkedInBatch = batch;
    return &found->second;
  }
  if (found != cache.servers.end()) {
    cache.servers.erase(found);
    ++cache.generation;
  }
  auto store = arserver::ServerStore::Open(path, status);
  if (!store) return nullptr;
  auto& entry = cache.servers[path];
  entry.store = std::move(store);
  entry.device = info.st_dev;
  entry.inode = info.st_ino;
  entry.checkedInBatch = batch;
  return &entry;
}

// The session of a call that gives the control record the batch's last proved login gave, while
// the server is still cached and nobody committed to its file since; none otherwise (the call
// then goes the whole way). Called with the cache locked.
std::optional<ServerSession> ProvedInBatch(SessionCache& cache, const ARControlStruct& control) {
  ProvedLogin& proved = threadBatch.proved;
  if (threadBatch.number == 0 || !proved.Matches(control) ||
      proved.generation != cache.generation) {
    return std::nullopt;
  }
  int readError = SQLITE_OK;
  if (proved.cached->store->Refresh(&readError) || readError != SQLITE_OK) {
    // What was kept of the server is read again, and the login proved anew.
    proved.cached->users.clear();
    proved.Forget();
    return std::nullopt;
  }
  return ServerSession{*proved.cached->store, proved.record};
}

void RememberProved(const SessionCache& cache, const ARControlStruct& control, CachedServer& cached,
                    std::shared_ptr<const arserver::UserRecord> record) {
  if (threadBatch.number == 0) return;
  ProvedLogin& proved = threadBatch.proved;
  proved.Forget();
  std::memcpy(proved.server, control.server, sizeof proved.server);
  std::memcpy(proved.user, control.user, sizeof proved.user);
  std::memcpy(proved.password, control.password, sizeof proved.password);
  std::memcpy(proved.port, control.reserved522, sizeof proved.port);
  proved.cached = &cached;
  proved.generation = cache.generation;
  proved.record = std::move(record);
  proved.known = true;
}

// Opens the file as OpenCached would and, when that succeeded, puts it into the cache; a file
// that cannot be opened is left for the call that names it, which then says why.
void OpenInBackground(const std::string& path) {
  struct stat info {};
  std::unique_ptr<arserver::ServerStore> store;
  if (::stat(path.c_str(), &info) == 0) {
    ARStatusList ignored;
    store = arserver::ServerStore::Open(path, &ignored);
  }
  SessionCache& cache = Cache();
  std::lock_guard lock(cache.mutex);
  if (store && !cache.servers.contains(path)) {
    CachedServer& entry = cache.servers[path];
    entry.store = std::move(store);
    entry.device = info.st_dev;
    entry.inode = info.st_ino;
  }
  cache.opening.erase(path);
  cache.opened.notify_all();
}

}  // namespace

void PrepareServerSession(const std::string& server) {
  // The environment is read here, not on the opening thread.
  const auto path = ServerFilePath(server);
  if (!path) return;
  const std::string file = path->string();
  SessionCache& cache = Cache();
  std::unique_lock lock(cache.mutex);
  cache.TakeFinishedOpeners(lock);
  if (cache.servers.contains(file) || cache.opening.contains(file)) return;
  cache.openers.emplace_back(file, std::thread());
  cache.opening.insert(file);
  try {
    cache.openers.back().second = std::thread(OpenInBackground, file);
  } catch (const std::system_error&) {
    // No thread to be had: the first call opens the file itself.
    cache.openers.pop_back();
    cache.opening.erase(file);
  }
}

int ControlPort(const ARControlStruct& control) {
  if (control.reserved522[0] != kPortMark) return 0;
  int port = 0;
  for (int i = 0; i < 4; ++i) port |= control.reserved522[1 + i] << (8 * i);
  return port;
}

void SetControlPort(ARControlStruct& control, int port) {
  for (auto& byte : control.reserved522) byte = 0;
  if (port <= 0) return;
  control.reserved522[0] = kPortMark;
  for (int i = 0; i < 4; ++i)
    control.reserved522[1 + i] = static_cast<std::uint8_t>(port >> (8 * i));
}

std::optional<ServerSession> OpenServerSession(const ARControlStruct* control,
                                               ARStatusList* status) {
  if (control == nullptr) {
    AddARError(status, ARError::BadArgument, "no control record");
    return std::nullopt;
  }
  auto& cache = Cache();
  {
    std::lock_guard lock(cache.mutex);
    if (auto session = ProvedInBatch(cache, *control)) return session;
  }
  const std::string server(control->server, strnlen(control->server, sizeof control->server));
  const auto path = ServerFileOf(server, status);
  if (!path) return std::nullopt;
  std::unique_lock lock(cache.mutex);
  CachedServer* cached = OpenCached(cache, lock, *path, status);
  if (cached == nullptr) return std::nullopt;
  int readError = SQLITE_OK;
  if (cached->store->Refresh(&readError)) cached->users.clear();
  const int port = ControlPort(*control);
  const int listening = cached->store->Port();
  if (readError == SQLITE_OK && port != 0 && listening != 0 && port != listening) {
    AddARError(status, ARError::Network,
               server + " does not answer on port " + std::to_string(port));
    return std::nullopt;
  }
  const std::string user(control->user, strnlen(control->user, sizeof control->user));
  const std::string password(control->password,
                             strnlen(control->password, sizeof control->password));
  std::shared_ptr<const arserver::UserRecord> record;
  if (readError == SQLITE_OK) {
    if (auto kept = cached->users.find(user); kept != cached->users.end()) {
      record = kept->second;
    } else if (auto found = arserver::FindUser(cached->store->Db(), user, &readError)) {
      record = std::make_shared<const arserver::UserRecord>(std::move(*found));
      cached->users.emplace(user, record);
    }
  }
  if (readError != SQLITE_OK) {
    // Another program may have locked the file since it was opened: say so, not "no user".
    const bool locked = readError == SQLITE_BUSY || readError == SQLITE_LOCKED;
    AddARError(status, locked ? ARError::ServerLocked : ARError::ServerUnreadable,
               *path + ": " + sqlite3_errmsg(cached->store->Db().Handle()));
    return std::nullopt;
  }
  if (!record) {
    // A user the look-up does not find may be unknown, or hidden by a damaged index.
    if (const auto damage = cached->store->LoginTablesDamage()) {
      arserver::AddDamagedError(status, *path + ": " + *damage);
    } else {
      AddARError(status, ARError::LoginFailed, user);
    }
    return std::nullopt;
  }
  const std::string digest = CredentialDigest(cache, user, password);
  auto proved = cached->provedLogins.find(digest);
  if (proved == cached->provedLogins.end() || proved->second != record->passwordHash) {
    if (!arserver::PasswordMatches(record->passwordHash, password)) {
      AddARError(status, ARError::LoginFailed, user);
      return std::nullopt;
    }
    cached->provedLogins[digest] = record->passwordHash;
  }
  RememberProved(cache, *control, *cached, record);
  return ServerSession{*cached->store, std::move(record)};
}

std::optional<ServerSession> OpenAdministratorSession(const ARControlStruct* control,
                                                      ARStatusList* status, ARError refusal) {
  auto session = OpenServerSession(control, status);
  if (session && !session->user->IsAdministrator()) {
    AddARError(status, refusal, session->user->name);
    return std::nullopt;
  }
  return session;
}

ServerCallBatch::ServerCallBatch() {
  if (threadBatch.depth++ == 0) {
    threadBatch.number = ++lastBatchNumber;
    threadBatch.server.clear();
    threadBatch.path.clear();
  }
}

ServerCallBatch::~ServerCallBatch() {
  if (--threadBatch.depth == 0) {
    threadBatch.number = 0;
    threadBatch.proved.Forget();
  }
}

void ResetServerSessions() {
  auto& cache = Cache();
  cache.JoinOpeners();
  std::lock_guard lock(cache.mutex);
  cache.servers.clear();
  ++cache.generation;
}

}  // namespace arapi
