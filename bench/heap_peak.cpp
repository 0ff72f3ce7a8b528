#include "heap_peak.h"

#include <atomic>

#include "arvocab/memory_chunk.h"

#if defined(__GLIBC__)
#include <malloc.h>

// glibc's own entry points, which the replacements below hand every request on to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);
}
#endif

namespace bench {
namespace {

// The measurements alive, and the bytes counted in use (signed: a block counted when it was
// made may be freed, and one made before a measurement may be freed during it).
std::atomic<int> g_measurements{0};
std::atomic<std::int64_t> g_inUse{0};
std::atomic<std::int64_t> g_peak{0};

bool Counting() { return g_measurements.load(std::memory_order_relaxed) > 0; }

[[maybe_unused]] void Allocated(void* pointer) {
  if (pointer == nullptr || !Counting()) return;
#if defined(__GLIBC__)
  const auto size = static_cast<std::int64_t>(malloc_usable_size(pointer));
  const std::int64_t now = g_inUse.fetch_add(size) + size;
  std::int64_t peak = g_peak.load(std::memory_order_relaxed);
  while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
  }
#endif
}

[[maybe_unused]] void Freeing(void* pointer) {
  if (pointer == nullptr || !Counting()) return;
#if defined(__GLIBC__)
  g_inUse.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(pointer)));
#endif
}

}  // namespace

bool HeapCounted() {
#if defined(__GLIBC__)
  return true;
#else
  return false;
#endif
}

// The blocks the program keeps for its next search are handed back first: the work measured
// then takes every block it uses from the heap, and its peak counts them.
HeapPeak::HeapPeak() : m_start((arapi::MemoryChunk::ReleaseKept(), g_inUse.load())) {
  g_peak.store(m_start);
  ++g_measurements;
}

HeapPeak::~HeapPeak() { --g_measurements; }

std::size_t HeapPeak::PeakBytes() const {
  const std::int64_t peak = g_peak.load();
  return peak > m_start ? static_cast<std::size_t>(peak - m_start) : 0;
}

}  // namespace bench

#if defined(__GLIBC__)
extern "C" {

void* malloc(std::size_t size) {
  void* pointer = __libc_malloc(size);
  bench::Allocated(pointer);
  return pointer;
}

void* calloc(std::size_t count, std::size_t size) {
  void* pointer = __libc_calloc(count, size);
  bench::Allocated(pointer);
  return pointer;
}

void* realloc(void* pointer, std::size_t size) {
  bench::Freeing(pointer);
  void* moved = __libc_realloc(pointer, size);
  // A failed realloc keeps the old block.
  bench::Allocated(moved != nullptr || size == 0 ? moved : pointer);
  return moved;
}

void* memalign(std::size_t alignment, std::size_t size) {
  void* pointer = __libc_memalign(alignment, size);
  bench::Allocated(pointer);
  return pointer;
}

void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }

int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
  void* pointer = memalign(alignment, size);
  if (pointer == nullptr) return 12;  // ENOMEM
  *result = pointer;
  return 0;
}

void free(void* pointer) {
  bench::Freeing(pointer);
  __libc_free(pointer);
}

}  // extern "C"
#endif
