#pragma once
// Diary fields and change diaries: the raw text the server stores and its entries.
// The raw text holds each entry's time stamp and user name as plain text, so a search of the
// raw text (as the loaders' LIKE statements do) finds user names.

#include <cstdint>
#include <string>
#include <string_view>

#include "arvocab/ar_types.h"
#include "arserver/expression_text.h"

namespace arserver {

/// The raw text of a diary holding these entries, oldest first.
std::string EncodeDiary(const arapi::ARDiaryList& diary);

/// A raw text with one entry appended (as the server does when an object changes).
std::string AppendDiaryEntry(const std::string& raw, const std::string& user, std::uint32_t timeVal,
                             const std::string& text);

/// The entries of a raw text in order; a text that is not a diary gives an error.
/// An empty text is an empty diary.
ParseResult<arapi::ARDiaryList> DecodeDiary(std::string_view raw);

}  // namespace arserver
