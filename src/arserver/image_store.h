#pragma once
// Images: stored whole in sv_image and derived into the AR System's image table in the same
// transaction. Their bytes are kept exactly as given.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arvocab/ar_images.h"
#include "arserver/sqlite_database.h"
#include "arserver/stored_definitions.h"

namespace arserver {

/// Stores images, replacing one of the same name (its id is kept). Holds its prepared
/// statements; the caller owns the transaction.
class ImageWriter {
 public:
  explicit ImageWriter(Database& db);
  /// False and a status when the name is empty or longer than 254 bytes, the type is no
  /// plain file extension (1 to 10 letters and digits: it names the files the image is saved
  /// as), or the database fails.
  bool Put(const arapi::ARImageDefinition& image, arapi::ARStatusList* status);

 private:
  Database& m_db;
  StoredDefinitions m_images;
  Statement m_image;
};

/// The images of these names in the order asked for (none where one is missing), in one
/// query; all of them by name when names is empty.
std::vector<std::optional<arapi::ARImageDefinition>> ReadImages(
    Database& db, const std::vector<std::string>& names);

/// The names of the images changed at or after a time, of one type (none: of every type), by
/// name.
std::vector<std::string> ListImageNames(Database& db, arapi::ARTimestamp changedSince,
                                        const std::string* imageType);

/// The checksum the server gives an image's bytes: 32 hexadecimal digits of a 128-bit digest.
std::string ImageChecksum(const arapi::ARImageDataStruct& content);

}  // namespace arserver
