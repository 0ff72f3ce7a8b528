#include "arvocab/memory_chunk.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace arapi {
namespace {

// Blocks come from malloc, so that a block can give back its end (MemoryChunk::ShrinkTo).
char* Allocate(std::size_t bytes) {
  void* block = std::malloc(bytes);
  if (block == nullptr) throw std::bad_alloc();
  return static_cast<char*>(block);
}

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
    return Allocate(MemoryChunk::kCommonBytes);
  }

  void Release() {
    std::vector<char*> chunks;
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      chunks.swap(m_chunks);
      m_chunks.reserve(MemoryChunk::kKeptChunks);
    }
    for (char* chunk : chunks) std::free(chunk);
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
    std::free(chunk);
  }

 private:
  ChunkStock() { m_chunks.reserve(MemoryChunk::kKeptChunks); }

  std::mutex m_mutex;
  std::vector<char*> m_chunks;
};

}  // namespace

MemoryChunk::MemoryChunk(std::size_t bytes) : m_bytes(std::max<std::size_t>(bytes, 1)) {
  m_data = m_bytes == kCommonBytes ? ChunkStock::Instance().Take() : Allocate(m_bytes);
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
    std::free(m_data);
  }
  m_data = nullptr;
}

// A block of the common size that shrinks is no longer one: it goes back to the heap when let go.
void MemoryChunk::ShrinkTo(std::size_t bytes) {
  bytes = std::max<std::size_t>(bytes, 1);
  if (m_data == nullptr || bytes >= m_bytes) return;
  if (void* smaller = std::realloc(m_data, bytes)) {
    m_data = static_cast<char*>(smaller);
    m_bytes = bytes;
  }
}

}  // namespace arapi
