#include "arserver/wal_change_watch.h"

#include <atomic>
#include <cstring>

namespace arserver {
namespace {

// The size of one region of the WAL index, as SQLite maps it.
constexpr int kWalIndexRegion = 32768;
// The two copies of the index header, each 48 bytes.
constexpr std::size_t kHeaderCopy = 48;

}  // namespace

// The file's own shared-memory method gives the region SQLite already mapped for this
// connection; with extend off it never creates one. Writers update the second copy first and
// the first copy last, so two equal copies are a header that is not being written.
bool WalChangeWatch::Read(Header& header) const {
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(m_db.Handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
      file == nullptr || file->pMethods == nullptr || file->pMethods->iVersion < 2 ||
      file->pMethods->xShmMap == nullptr) {
    return false;
  }
  volatile void* region = nullptr;
  if (file->pMethods->xShmMap(file, 0, kWalIndexRegion, 0, &region) != SQLITE_OK ||
      region == nullptr) {
    return false;
  }
  std::atomic_thread_fence(std::memory_order_acquire);
  const auto* bytes = static_cast<const volatile std::uint8_t*>(region);
  for (std::size_t i = 0; i < header.size(); ++i) header[i] = bytes[i];
  return std::memcmp(header.data(), header.data() + kHeaderCopy, kHeaderCopy) == 0;
}

bool WalChangeWatch::MayHaveChanged() const {
  if (!m_known) return true;
  Header now;
  return !Read(now) || now != m_seen;
}

void WalChangeWatch::Remember() { m_known = Read(m_seen); }

}  // namespace arserver
