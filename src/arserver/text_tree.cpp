/*
 * Turns a definition text into a tree of nodes, and converts values to and from their escaped
 * form. ParseTextTree goes through the text once, line by line, and keeps a stack of the open
 * blocks: "begin" pushes a block, "end" pops it, and a key line becomes a child of the innermost
 * one. Parsing stops at the first bad line and reports its number. Values are unescaped as they
 * are read, so the nodes hold the real bytes.
 */
#include "arserver/text_tree.h"

#include "arvocab/ar_excerpt.h"

namespace arserver {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string EscapeTextValue(std::string_view value) {
  static const char* hex = "0123456789abcdef";
  std::string text;
  text.reserve(value.size());
  // Read as unsigned so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and pass
  // the test for control characters; they are copied as they are.
  for (const unsigned char c : value) {
    switch (c) {
      case '\\':
        text += "\\\\";
        break;
      case '\n':
        text += "\\n";
        break;
      case '\r':
        text += "\\r";
        break;
      case '\t':
        text += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7f) {
          text += "\\x";
          // The high half of the byte comes first: 0x1b gives 1 and b, so \x1b.
          text += hex[c >> 4];
          text += hex[c & 15];
        } else {
          text += static_cast<char>(c);
        }
    }
  }
  return text;
}

bool UnescapeTextValue(std::string_view text, std::string* value) {
  value->clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      *value += text[i];
      continue;
    }
    if (++i >= text.size()) return false;
    switch (text[i]) {
      case '\\':
        *value += '\\';
        break;
      case 'n':
        *value += '\n';
        break;
      case 'r':
        *value += '\r';
        break;
      case 't':
        *value += '\t';
        break;
      case 'x': {
        // Here i stands on the x, and both digits must follow it: in \x1b, four characters long, i
        // is 1 and the last digit is at 3. Exactly two digits are taken, so any further one is
        // ordinary text.
        if (i + 2 >= text.size()) return false;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return false;
        *value += static_cast<char>(high * 16 + low);
        // Steps onto the second digit; the loop's own increment then passes it.
        i += 2;
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

bool ParseTextTree(std::string_view text, TextNode* root, TextTreeError* error) {
  *root = TextNode{};
  root->block = true;
  // The pointers stay valid because children are added to the innermost open block only: the
  // vector that holds an open block cannot grow, and so move it, before that block is popped.
  std::vector<TextNode*> open{root};
  int lineNumber = 0;
  std::size_t start = 0;
  // The end position itself still counts as a line, so a text ending in LF has a last empty line,
  // which is skipped. After the last line start is set to size + 1, which ends the loop.
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string_view raw =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    start = end == std::string_view::npos ? text.size() + 1 : end + 1;
    ++lineNumber;
    std::string_view line = raw;
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    // Trailing CRs are line ends (a CR LF file passed once more through a text-mode copy ends
    // its lines with CR CR LF); one inside the line is a line break that no writer makes.
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find('\r') != std::string_view::npos) {
      *error = {lineNumber,
                "a carriage return inside a line: lines end with LF or CR LF, and a line break "
                "inside a value is written \\r"};
      return false;
    }
    if (Trim(line).empty() || line.front() == '#') continue;
    if (Trim(line) == "end") {
      if (open.size() == 1) {
        *error = {lineNumber, "\"end\" without a \"begin\""};
        return false;
      }
      open.pop_back();
      continue;
    }
    // Tested before the colon is looked for, so a block's key may contain one.
    if (line.substr(0, 6) == "begin ") {
      // Readers walk the tree recursively: a depth no definition needs would only exhaust
      // the stack.
      if (open.size() > kMaxBlockDepth) {
        *error = {lineNumber,
                  "blocks are nested deeper than " + std::to_string(kMaxBlockDepth) + " levels"};
        return false;
      }
      TextNode node;
      node.key = std::string(Trim(line.substr(6)));
      node.block = true;
      node.line = lineNumber;
      open.back()->children.push_back(std::move(node));
      open.push_back(&open.back()->children.back());
      continue;
    }
    // The first colon splits the line, so a value may contain more of them: "a : b:c" gives the
    // key a and the value b:c.
    const std::size_t colon = line.find(':');
    const std::string_view key =
        colon == std::string_view::npos ? std::string_view() : Trim(line.substr(0, colon));
    if (key.empty()) {
      *error = {lineNumber, "expected \"key : value\", \"begin <kind>\" or \"end\""};
      return false;
    }
    std::string_view rest = line.substr(colon + 1);
    // Just the one space after the colon is the separator. Further spaces, and those at the end of
    // the line, belong to the value.
    if (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    TextNode node;
    node.key = std::string(key);
    node.line = lineNumber;
    if (!UnescapeTextValue(rest, &node.value)) {
      *error = {lineNumber, "a bad escape (\\\\, \\n, \\r, \\t or \\xHH) in the value of \"" +
                                arapi::Excerpt(node.key) + "\""};
      return false;
    }
    open.back()->children.push_back(std::move(node));
  }
  // The innermost open block is the one reported, at the line of its "begin".
  if (open.size() > 1) {
    *error = {open.back()->line,
              "\"begin " + arapi::Excerpt(open.back()->key) + "\" has no \"end\""};
    return false;
  }
  return true;
}

}  // namespace arserver
