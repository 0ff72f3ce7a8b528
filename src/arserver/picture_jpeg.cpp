// Baseline JPEG through libjpeg: YCbCr without subsampling, so that the small pictures keep
// their colours sharp at their edges.

// jpeglib.h needs FILE and size_t declared before it.
// clang-format off
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <algorithm>
#include <array>
#include <new>

#include "arserver/picture_files.h"

namespace arserver {
namespace {

using Bytes = std::vector<std::uint8_t>;

// libjpeg reports a fault by calling error_exit, which by default ends the process: here it
// jumps back to the compressor instead.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void JumpBack(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1);
}
void SayNothing(j_common_ptr) {}

// The compressed bytes go through a small buffer into the caller's vector.
struct VectorDestination {
  jpeg_destination_mgr manager;
  Bytes* out;
  std::array<JOCTET, 4096> buffer;
};

VectorDestination& DestinationOf(j_compress_ptr cinfo) {
  return *reinterpret_cast<VectorDestination*>(cinfo->dest);
}

void Restart(VectorDestination& destination) {
  destination.manager.next_output_byte = destination.buffer.data();
  destination.manager.free_in_buffer = destination.buffer.size();
}

// Moves the first count bytes of the buffer into the vector; a vector that cannot grow is
// libjpeg's out-of-memory fault.
void Move(j_compress_ptr cinfo, std::size_t count) {
  VectorDestination& destination = DestinationOf(cinfo);
  bool grown = true;
  try {
    destination.out->insert(destination.out->end(), destination.buffer.begin(),
                            destination.buffer.begin() + static_cast<std::ptrdiff_t>(count));
  } catch (const std::bad_alloc&) {
    grown = false;
  }
  if (!grown) {
    cinfo->err->msg_code = JERR_OUT_OF_MEMORY;
    cinfo->err->error_exit(reinterpret_cast<j_common_ptr>(cinfo));
  }
}

void StartDestination(j_compress_ptr cinfo) { Restart(DestinationOf(cinfo)); }
boolean EmptyDestination(j_compress_ptr cinfo) {
  Move(cinfo, DestinationOf(cinfo).buffer.size());
  Restart(DestinationOf(cinfo));
  return TRUE;
}
void EndDestination(j_compress_ptr cinfo) {
  Move(cinfo, DestinationOf(cinfo).buffer.size() - cinfo->dest->free_in_buffer);
}

// Only plain data lives here, for longjmp skips destructors.
bool Compress(const Picture& picture, int quality, VectorDestination& destination) {
  jpeg_compress_struct cinfo{};
  JpegErrors errors{};
  cinfo.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JumpBack;
  errors.manager.output_message = SayNothing;
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  destination.manager.init_destination = StartDestination;
  destination.manager.empty_output_buffer = EmptyDestination;
  destination.manager.term_destination = EndDestination;
  cinfo.dest = &destination.manager;
  cinfo.image_width = static_cast<JDIMENSION>(picture.width);
  cinfo.image_height = static_cast<JDIMENSION>(picture.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, std::clamp(quality, 1, 100), TRUE);
  cinfo.comp_info[0].h_samp_factor = 1;
  cinfo.comp_info[0].v_samp_factor = 1;
  cinfo.optimize_coding = TRUE;
  jpeg_start_compress(&cinfo, TRUE);
  const std::size_t stride = static_cast<std::size_t>(picture.width) * 3;
  while (cinfo.next_scanline < cinfo.image_height) {
    // libjpeg only reads the rows it is given.
    JSAMPROW row = const_cast<JSAMPROW>(picture.rgb.data() + cinfo.next_scanline * stride);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeJpeg(const Picture& picture, int quality) {
  if (!IsWholePicture(picture)) return std::nullopt;
  Bytes out;
  VectorDestination destination{};
  destination.out = &out;
  if (!Compress(picture, quality, destination)) return std::nullopt;
  return out;
}

}  // namespace arserver
