#include "arvocab/memory_chunk.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace arapi {
namespace {

// The blocks of the common size let go and not yet taken again. It is made once and never
// destroyed, so that a block let go by a static object at the program's end finds it still
// there.
class ChunkStock {
 public:
  static ChunkStock& Instance() {
    static ChunkStock* const kept = new ChunkStock;
    return *kept;
  }

  char* Take() {
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      if (!m_chunks.empty()) {
        char* chunk = m_chunks.back();
        m_chunks.pop_back();
        return chunk;
      }
    }
    return static_cast<char*>(::operator new(MemoryChunk::kCommonBytes));
  }

  void Release() {
    std::vector<char*> chunks;
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      chunks.swap(m_chunks);
      m_chunks.reserve(MemoryChunk::kKeptChunks);
    }
    for (char* chunk : chunks) ::operator delete(chunk);
  }

  std::size_t Count() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_chunks.size();
  }

  void Give(char* chunk) {
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      if (m_chunks.size() < MemoryChunk::kKeptChunks) {
        m_chunks.push_back(chunk);
        return;
      }
    }
    ::operator delete(chunk);
  }

 private:
  ChunkStock() { m_chunks.reserve(MemoryChunk::kKeptChunks); }

  std::mutex m_mutex;
  std::vector<char*> m_chunks;
};

}  // namespace

MemoryChunk::MemoryChunk(std::size_t bytes) : m_bytes(std::max<std::size_t>(bytes, 1)) {
  m_data = m_bytes == kCommonBytes ? ChunkStock::Instance().Take()
                                   : static_cast<char*>(::operator new(m_bytes));
}

MemoryChunk::~MemoryChunk() { Release(); }

void MemoryChunk::ReleaseKept() { ChunkStock::Instance().Release(); }

std::size_t MemoryChunk::KeptChunks() { return ChunkStock::Instance().Count(); }

MemoryChunk::MemoryChunk(MemoryChunk&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_bytes(std::exchange(other.m_bytes, 0)) {}

MemoryChunk& MemoryChunk::operator=(MemoryChunk&& other) noexcept {
  if (this != &other) {
    Release();
    m_data = std::exchange(other.m_data, nullptr);
    m_bytes = std::exchange(other.m_bytes, 0);
  }
  return *this;
}

void MemoryChunk::Release() {
  if (m_data == nullptr) return;
  if (m_bytes == kCommonBytes) {
    ChunkStock::Instance().Give(m_data);
  } else {
    ::operator delete(m_data);
  }
  m_data = nullptr;
}

}  // namespace arapi
