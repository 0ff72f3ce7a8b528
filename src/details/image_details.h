#pragma once
// Reading one image for its details window: its description, its bytes and type for the
// preview, its change history and its help text.

#include <cstdint>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "details/history_text.h"

namespace veltrane {

/// Everything the image window shows.
struct ImageDetails {
  std::string description;          ///< CR LF lines
  std::vector<std::uint8_t> bytes;  ///< the picture as stored; empty when it could not be read
  std::string imageType;            ///< the file extension without a dot
  HistoryTexts history;
  std::string help;  ///< CR LF lines
  /// The get call's messages when it failed (the image was deleted, the server vanished): the
  /// window then shows empty pages; empty when it succeeded.
  arapi::ARStatusList getStatus;
};

/// The image of that name. The image window opens whatever the server answers: a failed call
/// gives empty texts and no bytes, never the outputs of an earlier call.
ImageDetails LoadImageDetails(arapi::ARControlStruct control, const std::string& name);

}  // namespace veltrane
