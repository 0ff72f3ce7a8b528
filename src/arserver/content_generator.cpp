/*
 * Fills a server with made-up images and entries by drawing from a seeded sequence and storing
 * each result through ImageWriter or EntryWriter. For entries, DataFields first reads a form's
 * fields and selection labels from the database, so the forms must be stored before
 * GenerateEntries runs; MakeValue then makes one value per field. The results depend on the order
 * and number of the draws: a draw added, removed or moved changes everything that the same call
 * makes after it. Both generators stop at the first failure and leave what was already stored to
 * the caller's transaction.
 */
#include "arserver/content_generator.h"

#include <cstdio>
#include <map>

#include "arserver/diary_codec.h"
#include "arserver/entry_store.h"
#include "arserver/entry_values.h"
#include "arserver/generator_parts.h"
#include "arserver/image_store.h"
#include "arserver/picture_files.h"
#include "arserver/seeded_random.h"
#include "arvocab/ar_definitions.h"
#include "arvocab/ar_entries.h"
#include "arvocab/ar_errors.h"
#include "arvocab/ar_images.h"

namespace arserver {
namespace {

using namespace arapi;

constexpr std::int64_t kBaseDay = 2459000;  // a Julian day of 2020
constexpr const char* kUsers[] = {"Generator", "Demo", "Support", "O'Brien", "Müller"};
constexpr const char* kImageTypes[] = {"png", "jpg", "gif", "bmp"};

const char* User(SeededRandom& random) {
  return kUsers[random.Below(sizeof kUsers / sizeof kUsers[0])];
}

// A field that holds values, with the numbers of its labels when it is a selection.
struct FieldShape {
  ValueField field;
  // Empty for a field that is no selection and for a selection without labels.
  std::vector<std::uint32_t> labels;
};

// Empty when no form of schemaType 1 has this name, which GenerateEntries takes as a form to skip.
// The map keeps the fields in the order of their ids, and so fixes the order in which their values
// are drawn.
std::map<std::uint32_t, FieldShape> DataFields(Database& db, const std::string& form) {
  std::map<std::uint32_t, FieldShape> fields;
  auto schema = db.Prepare("SELECT schemaId FROM arschema WHERE name = ?1 AND schemaType = 1");
  schema.Bind(1, form);
  if (!schema.Step()) return fields;
  const std::int64_t schemaId = schema.Int(0);
  for (const auto& [id, field] : ValueFields(db, schemaId)) fields[id] = FieldShape{field, {}};
  auto labels = db.Prepare(
      "SELECT fieldId, enumId FROM field_enum_values WHERE schemaId = ?1 ORDER BY fieldId, enumId");
  labels.Bind(1, schemaId);
  while (labels.Step()) {
    // Labels of a field that ValueFields did not return are passed over. The query's order by
    // enumId matters, since MakeValue picks a label by its position.
    const auto found = fields.find(static_cast<std::uint32_t>(labels.Int(0)));
    if (found != fields.end()) {
      found->second.labels.push_back(static_cast<std::uint32_t>(labels.Int(1)));
    }
  }
  return fields;
}

// A maxLength of 0 means no limit. With 10, "Entry 12, value 40321" becomes "Entry 12, ".
std::string Cut(std::string text, std::uint32_t maxLength) {
  if (maxLength > 0 && text.size() > maxLength) text.resize(maxLength);
  return text;
}

ARValueStruct MakeValue(SeededRandom& random, std::uint32_t fieldId, const FieldShape& shape,
                        int number) {
  const ValueField& field = shape.field;
  ARValueStruct value;
  value.dataType = field.dataType;
  // Drawn for every data type, though only diaries and times use it. Moving it into their cases
  // would shift all later draws.
  const ARTimestamp time = kGeneratedBaseTime + random.Below(100000000);
  switch (field.dataType) {
    case AR_DATA_TYPE_CHAR:
      // Fields 2, 4 and 5 hold one of the user names; other character fields get a text with the
      // entry's number. Either way one draw is spent.
      value.charVal = Cut(fieldId == 2 || fieldId == 4 || fieldId == 5
                              ? std::string(User(random))
                              : "Entry " + std::to_string(number) + ", value " +
                                    std::to_string(random.Below(100000)),
                          field.maxLength);
      break;
    case AR_DATA_TYPE_DIARY: {
      ARDiaryList diary;
      // One to three notes, an hour apart: the third is stamped 7200 seconds after the first.
      for (std::uint32_t i = 0, n = 1 + random.Below(3); i < n; ++i) {
        diary.diaryList.push_back({User(random), time + i * 3600, "Note " + std::to_string(i + 1)});
      }
      value.charVal = EncodeDiary(diary);
      break;
    }
    case AR_DATA_TYPE_ENUM:
      // Now and then a number no label stands for, as old entries keep after a label is gone.
      value.intVal =
          shape.labels.empty() || random.Below(20) == 0
              ? 99
              : shape.labels[random.Below(static_cast<std::uint32_t>(shape.labels.size()))];
      break;
    case AR_DATA_TYPE_REAL:
      // From 0.00 to 9999.99 in steps of a hundredth.
      value.realVal = random.Below(1000000) / 100.0;
      break;
    case AR_DATA_TYPE_DECIMAL:
    case AR_DATA_TYPE_CURRENCY: {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%u.%02u", random.Below(10000), random.Below(100));
      value.charVal = buffer;
      // Both types are kept as text; a currency value also carries its code after a space, as in
      // "512.07 EUR".
      if (field.dataType == AR_DATA_TYPE_CURRENCY)
        value.charVal += random.Below(2) ? " EUR" : " USD";
      break;
    }
    case AR_DATA_TYPE_TIME:
      value.intVal = time;
      break;
    case AR_DATA_TYPE_DATE:
      // The days 2459000 to 2460999.
      value.intVal = kBaseDay + random.Below(2000);
      break;
    case AR_DATA_TYPE_TIME_OF_DAY:
      value.intVal = random.Below(86400);
      break;
    case AR_DATA_TYPE_ATTACH:
      // Left empty when giflib fails; GenerateEntries stops there.
      value.bytes =
          EncodeGif(DrawPicture(random.Next(), 8, 8)).value_or(std::vector<std::uint8_t>());
      break;
    default:
      // Types without a case of their own get a whole number from 0 to 999.
      value.intVal = random.Below(1000);
      break;
  }
  return value;
}

}  // namespace

bool GenerateImages(Database& db, std::uint64_t seed, int count, ARStatusList* status) {
  // Mixing the seed with a constant that differs from the one in GenerateEntries gives the two
  // functions separate sequences for the same seed.
  SeededRandom random(seed ^ 0x696d61676573ULL);
  ImageWriter images(db);
  for (int i = 1; i <= count; ++i) {
    ARImageDefinition image;
    image.name = Numbered("Generated Image", i);
    // Image 1 is a png, image 4 a bmp, and image 5 a png again.
    image.imageType = kImageTypes[(i - 1) % 4];
    // Each side is 16 to 64 pixels. The draws stand in statements of their own, which fixes that
    // the width comes first.
    const int width = 16 + static_cast<int>(random.Below(49));
    const int height = 16 + static_cast<int>(random.Below(49));
    auto bytes = EncodePicture(DrawPicture(random.Next(), width, height), image.imageType);
    if (!bytes) {
      AddARError(status, ARError::StoreFailed, "the picture of " + image.name + " was not written");
      return false;
    }
    image.content.bytes = std::move(*bytes);
    image.description = "A " + std::to_string(width) + " x " + std::to_string(height) + " " +
                        image.imageType + " picture";
    image.info.timestamp = kGeneratedBaseTime + random.Below(100000000);
    image.info.owner = "Generator";
    image.info.lastChanged = User(random);
    if (!images.Put(image, status)) return false;
  }
  return true;
}

bool GenerateEntries(Database& db, std::uint64_t seed, const std::vector<std::string>& forms,
                     int perForm, int bigFormEntries, ARStatusList* status) {
  SeededRandom random(seed ^ 0x656e7472696573ULL);
  EntryWriter entries(db);
  for (std::size_t f = 0; f < forms.size(); ++f) {
    const auto fields = DataFields(db, forms[f]);
    // Skipped before a count is drawn. If this is the first form, bigFormEntries goes unused,
    // since it is not passed on to the next.
    if (fields.empty()) continue;
    // With perForm 5 the draw is from 0 to 10, so 5 on average. The big form's count is given and
    // takes no draw.
    const int count =
        f == 0 && bigFormEntries > 0
            ? bigFormEntries
            : static_cast<int>(random.Below(static_cast<std::uint32_t>(2 * perForm + 1)));
    for (int n = 1; n <= count; ++n) {
      ARFieldValueList values;
      for (const auto& [id, field] : fields) {
        // Field 1 is never given a value here, and no draw is spent on it.
        if (id == 1) continue;
        const bool optional = field.field.option == AR_FIELD_OPTION_OPTIONAL;
        // Leaves out about one optional value in eight. Other fields do not take this draw.
        if (optional && random.Below(8) == 0) continue;
        ARValueStruct value = MakeValue(random, id, field, n);
        // MakeValue has no status to report through, so empty bytes are its sign that the picture
        // could not be encoded.
        if (value.dataType == AR_DATA_TYPE_ATTACH && value.bytes.empty()) {
          AddARError(status, ARError::StoreFailed, "the picture of an attachment was not written");
          return false;
        }
        values.fieldValueList.push_back({id, std::move(value)});
      }
      if (!entries.PutValues(forms[f], values, status)) return false;
    }
  }
  return true;
}

}  // namespace arserver
