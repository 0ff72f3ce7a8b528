// Writes the demo server's images (demo/4-images.def) to standard output: small pictures the
// server draws itself, one of each type the image window shows, and two for the corner cases
// (a name with characters a file name cannot hold, bytes that are no picture).
//
//   make_demo_images > demo/4-images.def
//   make_demo_images --files <folder>      also writes each picture as a file, to look at

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "arserver/definition_text.h"
#include "arserver/diary_codec.h"
#include "arserver/picture_files.h"
#include "arvocab/ar_images.h"

namespace {

// Images name no fields.
class NoFields : public arserver::FieldCatalog {
 public:
  std::optional<std::uint32_t> FieldId(const std::string&, const std::string&) const override {
    return std::nullopt;
  }
  std::optional<std::string> FieldName(const std::string&, std::uint32_t) const override {
    return std::nullopt;
  }
};

struct DemoImage {
  const char* name;
  const char* type;
  std::uint64_t seed;
  int width;
  int height;
  const char* description;
  arapi::ARTimestamp time;
  const char* lastChanged;
  const char* helpText;
};

constexpr DemoImage kImages[] = {
    {"HD Logo", "png", 40, 64, 64, "The help desk's logo, shown on the console form.", 1700000400,
     "Demo", "Drawn for the demo server."},
    {"HD Banner", "jpg", 23, 160, 48, "The banner over the incident form's web view.", 1700090000,
     "Support", ""},
    {"HD Status: New/Open", "gif", 30, 32, 32,
     "The icon of new and open incidents. Its name holds a colon and a slash.", 1700000500, "Demo",
     ""},
    {"HD Priority Bar", "bmp", 16, 48, 16, "The priority bar of the task form.", 1700003600,
     "Support", "Changed by the support team."},
    {"O'Brien's Badge", "png", 1, 24, 24, "A badge for the customer of the quoted name.",
     1700100000, "Demo", ""},
};

}  // namespace

int main(int argc, char** argv) {
  std::string folder;
  if (argc == 3 && std::string(argv[1]) == "--files") folder = argv[2];
  NoFields fields;
  std::cout << arserver::kDefinitionTextHeader
            << "# The demo's images, drawn by tools/demo_images/make_demo_images.\n";
  std::vector<arapi::ARImageDefinition> images;
  for (const auto& demo : kImages) {
    arapi::ARImageDefinition image;
    image.name = demo.name;
    image.imageType = demo.type;
    image.description = demo.description;
    auto bytes = arserver::EncodePicture(arserver::DrawPicture(demo.seed, demo.width, demo.height),
                                         demo.type);
    if (!bytes) {
      std::cerr << "make_demo_images: the picture of " << demo.name << " was not written\n";
      return 1;
    }
    image.content.bytes = std::move(*bytes);
    image.info.helpText = demo.helpText;
    image.info.timestamp = demo.time;
    image.info.owner = "Demo";
    image.info.lastChanged = demo.lastChanged;
    image.info.changeDiary =
        arserver::AppendDiaryEntry({}, demo.lastChanged, demo.time, "Drew the picture.");
    images.push_back(std::move(image));
  }
  // The image window shows nothing for bytes that are no picture.
  arapi::ARImageDefinition broken;
  broken.name = "HD Broken Picture";
  broken.imageType = "png";
  broken.description = "Bytes that are no picture: the preview stays empty.";
  const std::string text = "This is no PNG file.";
  broken.content.bytes.assign(text.begin(), text.end());
  broken.info.timestamp = 1700200000;
  broken.info.owner = "Demo";
  broken.info.lastChanged = "Demo";
  images.push_back(std::move(broken));
  for (const auto& image : images) {
    std::cout << arserver::WriteImageText(image, fields);
    if (folder.empty()) continue;
    std::string fileName = image.name;
    for (char& c : fileName) c = c == '/' ? '2' : c;
    std::ofstream file(std::filesystem::path(folder) / (fileName + "." + image.imageType),
                       std::ios::binary);
    file.write(reinterpret_cast<const char*>(image.content.bytes.data()),
               static_cast<std::streamsize>(image.content.bytes.size()));
  }
  return 0;
}
