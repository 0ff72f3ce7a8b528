#pragma once
// The order in which a list shows many texts, found without comparing folded texts again and
// again: each text is folded once into its sort key (text_sort_key.h).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace veltrane {

/// The order of count texts as lists sort them (CompareTextIgnoringCase): for each place, the
/// index of the text that goes there. Texts equal but for case keep their order. textOf(i)
/// gives text i; it is asked at most twice for each.
std::vector<std::uint32_t> TextOrder(std::size_t count,
                                     const std::function<std::string_view(std::size_t)>& textOf);

}  // namespace veltrane
