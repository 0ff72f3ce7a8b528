#pragma once
// Images: the pictures a server keeps for its forms (view backgrounds, button icons), each with
// its type (the file extension: "png", "jpg", "gif", "bmp") and its bytes exactly as stored.

#include <cstdint>
#include <string>
#include <vector>

#include "arvocab/ar_definitions.h"

namespace arapi {

/// The bytes of an image, as given when it was stored.
struct ARImageDataStruct {
  std::vector<std::uint8_t> bytes;
  std::size_t numItems() const { return bytes.size(); }
  bool operator==(const ARImageDataStruct&) const = default;
};

/// A whole image as the server keeps it.
struct ARImageDefinition {
  std::string name;
  std::string imageType;  ///< the file extension without a dot
  std::string description;
  ARImageDataStruct content;
  ARObjectInfo info;
  bool operator==(const ARImageDefinition&) const = default;
};

/// The contents of several images, one entry per image (get several images).
struct ARImageDataList {
  std::vector<ARImageDataStruct> imageDataList;
  std::size_t numItems() const { return imageDataList.size(); }
};

inline void FreeARImageDataStruct(ARImageDataStruct* data, bool = false) { FreeARList(data); }
inline void FreeARImageDataList(ARImageDataList* list, bool = false) { FreeARList(list); }

}  // namespace arapi
