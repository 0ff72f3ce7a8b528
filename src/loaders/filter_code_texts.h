#pragma once
// The texts of a filter's coded settings: the database operations it runs on. The filter list,
// the search bar and the filter pages of the HTML documentation share them.

#include <cstdint>
#include <string>

namespace veltrane {

/// The names of the operations of a filter's operation mask, from "Service" (64) down through
/// "Merge" (16), "Delete", "Submit" and "Modify" to "Get Entry" (1), joined by ", ". Taken from
/// the largest value down, each value not above what remains subtracted (so 32, which names no
/// operation, reads as the smaller ones it holds). "None" when no operation results.
std::string FilterExecuteOnText(std::uint32_t operationMask);

}  // namespace veltrane
