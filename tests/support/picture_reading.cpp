/*
 * Decodes PNG, JPEG and GIF bytes held in memory into RGB pictures, and measures how far two
 * pictures differ. The pixels lie row after row, three bytes each and without padding, so the
 * comparisons can walk two buffers side by side. A reader gives no picture when its library
 * reports failure; for libjpeg that takes a jump out of its error callback, and for giflib the
 * bytes are fed through a callback that keeps its own position.
 */
#include "support/picture_reading.h"

// jpeglib.h needs FILE and size_t declared before it.
// clang-format off
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <gif_lib.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace veltrane::testing {
namespace {

using arserver::Picture;
using Bytes = std::vector<std::uint8_t>;

// The manager must stay the first member: JumpBack gets only a pointer to it and casts that to the
// whole struct to reach the jump buffer.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg does not expect error_exit to return, and its default handler ends the process, so
// control goes back to the setjmp in DecompressJpeg.
[[noreturn]] void JumpBack(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1);
}
void SayNothing(j_common_ptr) {}

// Only plain data between setjmp and longjmp; the caller's picture is sized before the rows
// are read into it.
bool DecompressJpeg(const Bytes& file, Picture& picture) {
  jpeg_decompress_struct cinfo{};
  JpegErrors errors{};
  cinfo.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JumpBack;
  errors.manager.output_message = SayNothing;
  // Set before the first call that can fail. As cinfo starts zeroed, it can be destroyed even when
  // its creation is what failed.
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, file.data(), static_cast<unsigned long>(file.size()));
  jpeg_read_header(&cinfo, TRUE);
  // Reading the header picks a default output colour space, so RGB is set after it and before
  // decompression starts.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  picture.width = static_cast<int>(cinfo.output_width);
  picture.height = static_cast<int>(cinfo.output_height);
  // Three bytes a pixel: a picture 4 wide and 2 high takes 24 bytes, and its second row starts at
  // byte 12.
  picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = picture.rgb.data() + static_cast<std::size_t>(cinfo.output_scanline) *
                                            static_cast<std::size_t>(picture.width) * 3;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

struct GifReading {
  const Bytes* file;
  std::size_t at = 0;
};

int ReadFromBytes(GifFileType* gif, GifByteType* data, int length) {
  auto* reading = static_cast<GifReading*>(gif->UserData);
  // Near the end a read comes up short: 100 bytes asked with 30 left copies 30 and returns 30, and
  // the next read returns 0.
  const std::size_t count =
      std::min(static_cast<std::size_t>(length), reading->file->size() - reading->at);
  std::memcpy(data, reading->file->data() + reading->at, count);
  reading->at += count;
  return static_cast<int>(count);
}

struct GifCloser {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

}  // namespace

std::optional<Picture> ReadPng(const Bytes& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) return std::nullopt;
  // Set after the begin call, which fills in the file's own format; the buffer size below is
  // worked out from this one.
  image.format = PNG_FORMAT_RGB;
  Picture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) {
    return std::nullopt;
  }
  return picture;
}

std::optional<Picture> ReadJpeg(const Bytes& file) {
  Picture picture;
  if (!DecompressJpeg(file, picture)) return std::nullopt;
  return picture;
}

std::optional<Picture> ReadGif(const Bytes& file) {
  GifReading reading{&file};
  int error = 0;
  const std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reading, ReadFromBytes, &error));
  if (!gif || DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1) return std::nullopt;
  const SavedImage& image = gif->SavedImages[0];
  // An image's own colour table takes precedence over the one shared by the whole file.
  const ColorMapObject* colours =
      image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
  if (colours == nullptr) return std::nullopt;
  Picture picture{image.ImageDesc.Width, image.ImageDesc.Height, {}};
  const std::size_t pixels = static_cast<std::size_t>(picture.width) * picture.height;
  for (std::size_t i = 0; i < pixels; ++i) {
    const int index = image.RasterBits[i];
    // The pixel values come from the file and may exceed its table: with 4 colours, an index of 4
    // gives no picture.
    if (index >= colours->ColorCount) return std::nullopt;
    const GifColorType& colour = colours->Colors[index];
    picture.rgb.insert(picture.rgb.end(), {colour.Red, colour.Green, colour.Blue});
  }
  return picture;
}

int LargestChannelDifference(const Picture& a, const Picture& b) {
  // Two channel values differ by at most 255, so 256 cannot be mistaken for a measured difference.
  if (a.width != b.width || a.height != b.height || a.rgb.size() != b.rgb.size()) return 256;
  int largest = 0;
  for (std::size_t i = 0; i < a.rgb.size(); ++i)
    largest = std::max(largest, std::abs(a.rgb[i] - b.rgb[i]));
  return largest;
}

double MeanChannelDifference(const Picture& a, const Picture& b) {
  // An empty picture is turned away here too, as the mean would divide by zero.
  if (a.rgb.size() != b.rgb.size() || a.rgb.empty()) return 256;
  double sum = 0;
  for (std::size_t i = 0; i < a.rgb.size(); ++i) sum += std::abs(a.rgb[i] - b.rgb[i]);
  return sum / static_cast<double>(a.rgb.size());
}

}  // namespace veltrane::testing
