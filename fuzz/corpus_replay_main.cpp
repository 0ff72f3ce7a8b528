// Runs a fuzz target once on every input given (files, or folders of files), for builds
// without libFuzzer: the kept corpus is then a test of every build. Fails when an argument
// cannot be read or gives no input at all, so a moved corpus does not pass unnoticed.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_check.h"

namespace {

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& argument) {
  std::vector<std::filesystem::path> inputs;
  std::error_code ec;
  if (std::filesystem::is_directory(argument, ec)) {
    for (const auto& entry : std::filesystem::directory_iterator(argument, ec)) {
      if (entry.is_regular_file(ec)) inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
  } else if (std::filesystem::is_regular_file(argument, ec)) {
    inputs.push_back(argument);
  }
  return inputs;
}

bool Run(const std::filesystem::path& input) {
  std::ifstream file(input, std::ios::binary);
  if (!file) return false;
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t count = 0;
  for (int i = 1; i < argc; ++i) {
    const auto inputs = InputsOf(argv[i]);
    if (inputs.empty()) {
      std::fprintf(stderr, "%s: no inputs there\n", argv[i]);
      return 1;
    }
    for (const auto& input : inputs) {
      if (!Run(input)) {
        std::fprintf(stderr, "%s: cannot be read\n", input.string().c_str());
        return 1;
      }
      ++count;
    }
  }
  std::printf("%zu inputs run\n", count);
  return count > 0 ? 0 : 1;
}
