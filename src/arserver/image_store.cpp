/*
 * Keeps each image twice: as one encoded definition, and as a row of plain columns that can be
 * searched. A write checks the name and type, stores the definition, then uses the id this returns
 * as the key of the row. Reading images decodes the definitions, while listing names asks only the
 * table, so the two agree only when both writes are committed together. The checksum works on
 * bytes alone and needs no database.
 */
#include "arserver/image_store.h"

#include <sodium.h>

#include "arvocab/ar_errors.h"
#include "arserver/definition_codec.h"
#include "arserver/name_limits.h"

namespace arserver {
namespace {

using namespace arapi;

// Plain ASCII ranges keep the locale out of the test. "jpeg" passes, while "tar.gz" fails on its
// dot and a path on its slash.
bool IsFileExtension(const std::string& type) {
  if (type.empty() || type.size() > 10) return false;
  for (const unsigned char c : type) {
    const bool letterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit) return false;
  }
  return true;
}

}  // namespace

ImageWriter::ImageWriter(Database& db)
    : m_db(db),
      m_images(db, "sv_image", "imageId"),
      m_image(db.Prepare(
          "INSERT OR REPLACE INTO image (imageId, name, imageType, description, timestamp, "
          "lastChanged, changeDiary) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")) {}

// Bad input is refused before anything is written. If the second write fails, the first is still
// in the open transaction, so the caller must roll back.
bool ImageWriter::Put(const ARImageDefinition& image, ARStatusList* status) {
  if (!NameFits(image.name, kMaxNameLength)) {
    AddARError(status, ARError::BadArgument,
               NameLengthProblem("image", image.name, kMaxNameLength));
    return false;
  }
  if (!IsFileExtension(image.imageType)) {
    AddARError(status, ARError::BadArgument,
               image.name + ": the image type \"" + image.imageType +
                   "\" is no file extension (1 to 10 letters and digits, such as png or jpg)");
    return false;
  }
  const auto id = m_images.Put(image.name, EncodeImage(image));
  bool ok = id.has_value();
  if (ok) {
    // The statement is reused for every image, and SQLite refuses new bindings on one that has
    // been stepped until it is reset.
    m_image.Reset();
    m_image.Bind(1, *id).Bind(2, image.name).Bind(3, image.imageType);
    m_image.BindTextOrNull(4, image.description).Bind(5, image.info.timestamp);
    m_image.BindTextOrNull(6, image.info.lastChanged).BindTextOrNull(7, image.info.changeDiary);
    ok = m_image.Run();
  }
  if (!ok) {
    AddARError(status, ARError::StoreFailed, image.name + ": " + sqlite3_errmsg(m_db.Handle()));
  }
  return ok;
}

std::vector<std::optional<ARImageDefinition>> ReadImages(Database& db,
                                                         const std::vector<std::string>& names) {
  std::vector<std::optional<ARImageDefinition>> images;
  for (const auto& blob : ReadDefinitionBlobs(db, "sv_image", names)) {
    // A name without a definition still takes its place, so results line up with the names asked
    // for.
    images.push_back(blob ? DecodeImage(*blob) : std::nullopt);
  }
  return images;
}

std::vector<std::string> ListImageNames(Database& db, ARTimestamp changedSince,
                                        const std::string* imageType) {
  std::vector<std::string> names;
  // A null ?2 turns the type test off, so one statement serves both cases. A null pointer
  // therefore differs from an empty type, which is compared like any other.
  auto select = db.Prepare(
      "SELECT name FROM image WHERE timestamp >= ?1 AND (?2 IS NULL OR imageType = ?2) "
      "ORDER BY name");
  select.Bind(1, changedSince);
  if (imageType != nullptr)
    select.Bind(2, *imageType);
  else
    select.BindNull(2);
  while (select.Step()) names.push_back(select.Text(0));
  return names;
}

std::string ImageChecksum(const ARImageDataStruct& content) {
  // Repeated calls are harmless in libsodium. When it cannot start, the result is an empty text
  // instead of 32 digits.
  if (sodium_init() < 0) return {};
  unsigned char digest[16];
  // The digest length is an input of this hash, so another size would change all the digits and
  // not merely add some.
  crypto_generichash(digest, sizeof digest, content.bytes.data(), content.bytes.size(), nullptr, 0);
  static const char* kHex = "0123456789abcdef";
  std::string text;
  for (const unsigned char b : digest) {
    text += kHex[b >> 4];
    text += kHex[b & 15];
  }
  return text;
}

}  // namespace arserver
