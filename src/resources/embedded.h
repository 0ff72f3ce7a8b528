#pragma once
// Files compiled into the program (pictures, icons), looked up by their file name.

#include <cstddef>
#include <span>
#include <string_view>

namespace veltrane::resources {

struct Entry {
  const char* name;
  const unsigned char* data;
  std::size_t size;
};

/// The table of embedded files, ended by an entry whose name is null.
const Entry* Entries();

/// The bytes of the embedded file with this name; an empty span when there is none.
std::span<const unsigned char> Find(std::string_view name);

}  // namespace veltrane::resources
