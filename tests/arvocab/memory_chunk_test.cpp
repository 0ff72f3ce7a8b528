#include "arvocab/memory_chunk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace arapi {
namespace {

// Blocks of the common size that are let go come back to the next taker, up to the bound; other
// sizes go back to the heap at once.
TEST(MemoryChunk, BlocksOfTheCommonSizeAreKeptUpToTheBoundAndHandedOutAgain) {
  MemoryChunk::ReleaseKept();
  std::set<char*> given;
  {
    std::vector<MemoryChunk> chunks;
    for (std::size_t i = 0; i < MemoryChunk::kKeptChunks + 3; ++i) {
      MemoryChunk& chunk = chunks.emplace_back(MemoryChunk::kCommonBytes);
      ASSERT_EQ(chunk.Size(), MemoryChunk::kCommonBytes);
      std::memset(chunk.Data(), 'x', chunk.Size());  // the whole block is there to write
      given.insert(chunk.Data());
    }
    MemoryChunk other(1000);
    MemoryChunk moved = std::move(other);
    EXPECT_EQ(other.Data(), nullptr);
    EXPECT_EQ(moved.Size(), 1000u);
  }
  EXPECT_EQ(MemoryChunk::KeptChunks(), MemoryChunk::kKeptChunks);
  const MemoryChunk again(MemoryChunk::kCommonBytes);
  EXPECT_TRUE(given.contains(again.Data()));
  EXPECT_EQ(MemoryChunk::KeptChunks(), MemoryChunk::kKeptChunks - 1);
  MemoryChunk::ReleaseKept();
  EXPECT_EQ(MemoryChunk::KeptChunks(), 0u);
  EXPECT_EQ(MemoryChunk(0).Size(), 1u);
}

}  // namespace
}  // namespace arapi
