#include "heap_peak.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "arvocab/memory_chunk.h"

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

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

void Add(std::int64_t bytes) {
  const std::int64_t now = g_inUse.fetch_add(bytes) + bytes;
  std::int64_t peak = g_peak.load(std::memory_order_relaxed);
  while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
  }
}

[[maybe_unused]] void Allocated(void* pointer) {
  if (pointer == nullptr || !Counting()) return;
#if defined(__GLIBC__)
  Add(static_cast<std::int64_t>(malloc_usable_size(pointer)));
#endif
}

[[maybe_unused]] void Freeing(void* pointer) {
  if (pointer == nullptr || !Counting()) return;
#if defined(__GLIBC__)
  g_inUse.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(pointer)));
#endif
}

// The anonymous mappings made by calling mmap itself during a measurement, kept so that unmapping
// them counts too (glibc's malloc maps its large blocks without that entry point; they count as
// blocks above). The table is fixed, so that keeping it allocates nothing; a mapping it has no
// room for stays counted to the measurement's end.
class AnonymousMappings {
 public:
  void Clear() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    for (Span& span : m_spans) span = {};
  }

  void Mapped(std::uintptr_t begin, std::uintptr_t end) {
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      Keep({begin, end});
    }
    Add(static_cast<std::int64_t>(end - begin));
  }

  // What of the range was counted is counted out, and the spans keep what stays mapped.
  void Unmapped(std::uintptr_t begin, std::uintptr_t end) {
    std::int64_t bytes = 0;
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      for (Span& span : m_spans) {
        if (span.end <= begin || span.begin >= end) continue;
        const Span before{span.begin, begin}, after{end, span.end};
        bytes += static_cast<std::int64_t>(std::min(end, span.end) - std::max(begin, span.begin));
        span = {};
        if (before.begin < before.end) Keep(before);
        if (after.begin < after.end) Keep(after);
      }
    }
    Add(-bytes);
  }

 private:
  struct Span {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;  // 0: a free place
  };

  void Keep(Span kept) {
    for (Span& span : m_spans) {
      if (span.end == 0) {
        span = kept;
        return;
      }
    }
  }

  std::mutex m_mutex;
  Span m_spans[64];
};

AnonymousMappings g_mappings;

#if defined(__GLIBC__)
std::uintptr_t PageEnd(void* address, std::size_t length) {
  static const auto kPage = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(address) + length;
  return (end + kPage - 1) / kPage * kPage;
}

// A mapping put over counted ones (MAP_FIXED) takes their place.
void Mapped(void* address, std::size_t length, int flags) {
  if (address == MAP_FAILED || !Counting()) return;
  const auto begin = reinterpret_cast<std::uintptr_t>(address);
  const std::uintptr_t end = PageEnd(address, length);
  g_mappings.Unmapped(begin, end);
  if ((flags & MAP_ANONYMOUS) != 0) g_mappings.Mapped(begin, end);
}

void Unmapped(void* address, std::size_t length) {
  if (!Counting()) return;
  g_mappings.Unmapped(reinterpret_cast<std::uintptr_t>(address), PageEnd(address, length));
}
#endif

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
  g_mappings.Clear();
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

// A library that maps anonymous memory itself is served by the system call, as glibc serves it.
void* mmap(void* address, std::size_t length, int protection, int flags, int fd, off_t offset) {
  void* mapped =
      reinterpret_cast<void*>(syscall(SYS_mmap, address, length, protection, flags, fd, offset));
  bench::Mapped(mapped, length, flags);
  return mapped;
}

void* mmap64(void* address, std::size_t length, int protection, int flags, int fd, off64_t offset) {
  return mmap(address, length, protection, flags, fd, offset);
}

int munmap(void* address, std::size_t length) {
  const int result = static_cast<int>(syscall(SYS_munmap, address, length));
  if (result == 0) bench::Unmapped(address, length);
  return result;
}

}  // extern "C"
#endif
