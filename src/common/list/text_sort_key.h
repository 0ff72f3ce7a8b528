#pragma once
// Sorting many texts the way lists order them: each text turned once into bytes whose plain
// byte order is the order of CompareTextIgnoringCase, so a sort compares with memcmp instead of
// decoding and folding both texts at every comparison.

#include <string>
#include <string_view>

namespace veltrane {

/// Bytes that compare (as std::string, byte by byte) as CompareTextIgnoringCase compares the
/// texts: 0 exactly when the texts are equal but for case.
std::string TextSortKey(std::string_view text);
/// TextSortKey(text) added to the end of key, whose room is reused.
void AppendTextSortKey(std::string& key, std::string_view text);

/// CompareTextIgnoringCase (negative, 0 or positive), without decoding texts that are plain
/// ASCII: for checking the order of many texts.
int CompareTextsForSorting(std::string_view a, std::string_view b);

}  // namespace veltrane
