/*
 * Builds the statements of the image searches and runs them through the loader skeleton. A
 * criterion becomes a statement, the statement becomes a description, and RunLoader turns each
 * kept row into a record and then into list cells. Rows are read by position, so the statements
 * here all begin with the same six columns. The change history search alone filters its rows after
 * reading them.
 */
#include "loaders/image_loaders.h"

#include "common/ar/sql_text.h"

namespace veltrane {
namespace {

constexpr const char* kKindName = "Images";
constexpr const char* kColumns =
    "SELECT name, imageId, imageType, timestamp, lastChanged, description";

// The condition is empty or brings its own leading blank and WHERE.
std::string Statement(const std::string& condition) {
  return kColumns + std::string(" FROM image") + condition + " ORDER BY name";
}

CImageArray ImageRecord(const SqlRow& row) {
  CImageArray record;
  record.name = row.Text(ImageColumn::Name);
  record.imageId = row.Text(ImageColumn::Id);
  record.imageType = row.Text(ImageColumn::Type);
  record.modified = row.TimestampText(ImageColumn::Timestamp);
  record.modifiedBy = row.Text(ImageColumn::LastChanged);
  record.description = row.Text(ImageColumn::Description);
  return record;
}

LoaderDescription ImageDescription(const std::string& statement) {
  LoaderDescription search;
  search.kindName = kKindName;
  search.statement = statement;
  // Images that share a name are all listed.
  search.duplicateRule = DuplicateRule::None;
  search.complete = [](const SqlRow& row, ListRow& into) { into = ImageListRow(ImageRecord(row)); };
  return search;
}

}  // namespace

std::optional<std::string> ImageStatement(std::string_view criterion, const std::string& text) {
  if (criterion == "All") return Statement("");
  if (criterion == "Image Type") return Statement(" WHERE imageType = '" + SqlQuoted(text) + "'");
  if (criterion == "Name") return Statement(" WHERE name LIKE '" + SqlQuoted(text) + "'");
  if (criterion == "Modified By") {
    return Statement(" WHERE lastChanged LIKE '" + SqlQuoted(text) + "'");
  }
  // The text is not used here: run alone, this statement returns all images, and LoadImages adds
  // the test that narrows them.
  if (criterion == "Change History") {
    return kColumns + std::string(", changeDiary FROM image ORDER BY name");
  }
  return std::nullopt;
}

std::string ImagesModifiedSinceStatement(std::int64_t time) {
  // The time is written in full, with no cut to 32 bits as in the form search.
  return Statement(" WHERE timestamp >= " + std::to_string(time));
}

// The cells follow ImageListColumn, not the order of the statement: type and description come
// before the time. The record is taken by value so that its texts can be moved out.
ListRow ImageListRow(CImageArray record) {
  ListRow row;
  row.cells = {std::move(record.name), std::move(record.imageType), std::move(record.description),
               std::move(record.modified), std::move(record.modifiedBy)};
  return row;
}

// The statement must select its columns in ImageColumn order, because ImageRecord reads them by
// position.
LoadOutcome FillImageRows(const LoaderTarget& target, const std::string& statement) {
  return RunLoader(target, ImageDescription(statement));
}

// An unknown criterion ends before any statement runs and leaves the list as it was. In a change
// history search an image with an empty diary is dropped, even when the text is empty too.
LoadOutcome LoadImages(const LoaderTarget& target, const std::string& criterion,
                       const std::string& text) {
  const std::optional<std::string> statement = ImageStatement(criterion, text);
  if (!statement) return RefuseLoad(target, "\"" + criterion + "\" is not a search of images.");
  LoaderDescription search = ImageDescription(*statement);
  // The images have no change history column of their own in the list: the search reads the
  // diary as a seventh column and keeps the images whose diary holds the text.
  if (criterion == "Change History")
    search.rowTest = TextSearchTest(text, ImageColumn::ChangeDiary);
  return RunLoader(target, search);
}

LoadOutcome LoadImagesModifiedSince(const LoaderTarget& target, std::int64_t time) {
  return FillImageRows(target, ImagesModifiedSinceStatement(time));
}

}  // namespace veltrane
