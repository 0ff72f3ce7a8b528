#pragma once
// The image searches of a server window: the statements on the server's image table, the row
// record of the Images list, and the loaders that run them through the loader skeleton. Images
// have no form relation (View By never applies), no costly column and no repeated rows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "loaders/loader_skeleton.h"

namespace veltrane {

/// One row of the Images list.
struct CImageArray {
  std::string name;
  std::string imageId;  ///< decimal; kept, not shown
  std::string imageType;
  std::string description;
  std::string modified;  ///< ChangeTimeText text
  std::string modifiedBy;
};

/// The list's columns.
namespace ImageListColumn {
inline constexpr int Name = 0;
inline constexpr int ImageType = 1;
inline constexpr int Description = 2;
inline constexpr int Modified = 3;
inline constexpr int ModifiedBy = 4;
}  // namespace ImageListColumn

/// The columns of every image statement (a seventh, the change diary, for the text search).
namespace ImageColumn {
inline constexpr int Name = 0;
inline constexpr int Id = 1;
inline constexpr int Type = 2;
inline constexpr int Timestamp = 3;
inline constexpr int LastChanged = 4;
inline constexpr int Description = 5;
inline constexpr int ChangeDiary = 6;  ///< the "Change History" search only
}  // namespace ImageColumn

/// The statement of a criterion of LoadImages: "All", "Image Type" (text is the type), "Name"
/// (a LIKE pattern as typed) and "Modified By" (a LIKE pattern too); "Change History" reads
/// every image with its change diary. Quotes in text are doubled. No value for another
/// criterion.
std::optional<std::string> ImageStatement(std::string_view criterion, const std::string& text);

/// The images changed at or after time (seconds since 1970).
std::string ImagesModifiedSinceStatement(std::int64_t time);

/// The record as a list row: the five columns, imageId left out.
ListRow ImageListRow(CImageArray record);

/// "All", "Image Type", "Name", "Modified By" and "Change History" (the text, ignoring case,
/// anywhere in the change diary). Another criterion refuses with a message.
LoadOutcome LoadImages(const LoaderTarget& target, const std::string& criterion,
                       const std::string& text);

/// "Modified Since": changed at or after time (seconds since 1970).
LoadOutcome LoadImagesModifiedSince(const LoaderTarget& target, std::int64_t time);

/// Runs an image statement into the Images list, errors shown, one list row per image row.
LoadOutcome FillImageRows(const LoaderTarget& target, const std::string& statement);

}  // namespace veltrane
