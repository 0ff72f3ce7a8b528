#pragma once
// What a fuzz target asserts of every input: a broken promise stops the run with its reason,
// which libFuzzer reports as a crash and keeps the input that caused it.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace veltrane::fuzz {

/// Stops the process (abort) with what was promised, and what was seen instead (shown with
/// its control characters escaped), when ok is false.
void Check(bool ok, std::string_view promise, std::string_view seen = {});

/// Whether a message a reader gives for outside input is one a person can read: at most
/// maxBytes long and free of control characters.
bool IsReadableMessage(std::string_view message, std::size_t maxBytes = 1000);

}  // namespace veltrane::fuzz

/// The entry point libFuzzer (or the corpus replay) calls with each input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
