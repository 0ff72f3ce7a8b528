#pragma once
// Whether anyone committed to a server file since the last look, without a lock or a system
// call: a server file is kept in WAL mode, and every commit to it, by any connection of any
// program, rewrites the header of its shared WAL index. The watch compares that header, in the
// memory SQLite maps for the connection, with the copy taken at the last look.

#include <array>
#include <cstdint>

#include "arserver/sqlite_database.h"

namespace arserver {

class WalChangeWatch {
 public:
  /// Watches the connection's main database; db must outlive the watch.
  explicit WalChangeWatch(Database& db) : m_db(db) {}

  /// False only when the WAL index header is just as it was at the last Remember. True when it
  /// changed, is being written, or cannot be read (not in WAL mode, not mapped yet).
  bool MayHaveChanged() const;

  /// Takes the header as it is now as the state to compare with. Call it before reading what
  /// the state stands for, so that a commit in between shows at the next look.
  void Remember();
  /// Forgets the state taken: the next look answers true.
  void Forget() { m_known = false; }

 private:
  // Both copies of the header SQLite keeps at the start of the index.
  using Header = std::array<std::uint8_t, 96>;
  bool Read(Header& header) const;

  Database& m_db;
  Header m_seen{};
  bool m_known = false;
};

}  // namespace arserver
