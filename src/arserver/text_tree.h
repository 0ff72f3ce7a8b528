#pragma once
// The lines of a definition text as a tree: "key : value" lines and "begin key" ... "end"
// blocks, with the line number of each (see definition_text.md).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace arserver {

struct TextNode {
  std::string key;
  std::string value;  ///< unescaped; empty for a block
  bool block = false;
  int line = 0;
  std::vector<TextNode> children;
};

/// Why a text could not be read, and on which line (1-based).
struct TextTreeError {
  int line = 0;
  std::string reason;
};

/// How deep blocks may nest (a menu's submenus are the deepest definitions).
inline constexpr std::size_t kMaxBlockDepth = 100;

/// Reads the whole text into a root node whose children are the top-level blocks and lines.
/// False and the error for an unclosed block, a stray "end", blocks nested deeper than
/// kMaxBlockDepth, a line of no known shape, a carriage return inside a line or a value with a
/// bad escape. Quoted keys in the reasons are excerpts (arvocab/ar_excerpt.h).
bool ParseTextTree(std::string_view text, TextNode* root, TextTreeError* error);

/// A value as the text writes it: backslash, line breaks, tabs and other control characters
/// escaped (\\, \n, \r, \t, \xHH), so every value stays on its line.
std::string EscapeTextValue(std::string_view value);
/// Undoes EscapeTextValue; false for a bad escape.
bool UnescapeTextValue(std::string_view text, std::string* value);

}  // namespace arserver
