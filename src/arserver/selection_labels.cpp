/*
 * Packs a selection field's labels into one byte string and finds them again by walking it from
 * the front. SelectionLabelsText sorts the pairs, drops repeated numbers and appends the records;
 * both lookups step a LabelReader over that text and rely on its ascending order.
 */
#include "arserver/selection_labels.h"

#include <algorithm>
#include <cstring>

namespace arserver {
namespace {

// The labels of a text of labels one after the other: Next reads the next, false at the end.
struct LabelReader {
  const char* at;
  const char* end;
  std::uint32_t value = 0;
  std::string_view label;

  bool Next() {
    // Four bytes of number and at least one of length make the shortest record, that of an empty
    // label.
    if (end - at < 5) return false;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    std::size_t size = 0;
    for (int shift = 0; at != end; shift += 7) {
      const auto byte = static_cast<unsigned char>(*at++);
      size |= static_cast<std::size_t>(byte & 0x7f) << shift;
      if ((byte & 0x80) == 0) break;
    }
    // A length that runs past the end is cut to the bytes left, so the label stays inside the
    // text.
    size = std::min(size, static_cast<std::size_t>(end - at));
    label = std::string_view(at, size);
    at += size;
    return true;
  }
};

void AppendLabel(std::string& text, std::uint32_t value, std::string_view label) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  text.append(bytes, sizeof bytes);
  // Seven bits go into each byte, lowest first, and a set top bit says more follow: a size of 200
  // becomes 0xC8 0x01.
  std::size_t size = label.size();
  for (; size >= 0x80; size >>= 7) text.push_back(static_cast<char>((size & 0x7f) | 0x80));
  text.push_back(static_cast<char>(size));
  text.append(label);
}

}  // namespace

std::string SelectionLabelsText(std::vector<std::pair<std::uint32_t, std::string>> labels) {
  // The sort is stable, so among equal numbers the first one given stays in front and is the one
  // kept below.
  std::stable_sort(labels.begin(), labels.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (i > 0 && labels[i].first == labels[i - 1].first) continue;
    AppendLabel(text, labels[i].first, labels[i].second);
  }
  return text;
}

std::optional<std::uint32_t> SelectionValue(std::string_view labels, std::string_view label) {
  for (LabelReader reader{labels.data(), labels.data() + labels.size()}; reader.Next();) {
    if (reader.label == label) return reader.value;
  }
  return std::nullopt;
}

std::optional<std::string> SelectionLabel(std::string_view labels, std::uint32_t value) {
  for (LabelReader reader{labels.data(), labels.data() + labels.size()}; reader.Next();) {
    if (reader.value == value) return std::string(reader.label);
    // Numbers ascend, so none further on can match.
    if (reader.value > value) break;
  }
  return std::nullopt;
}

}  // namespace arserver
