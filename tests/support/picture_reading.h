#pragma once
// What a reader makes of a picture file: the pixels libpng, libjpeg and giflib decode from its
// bytes, to check the files the stand-in server writes without reading their bytes ourselves.

#include <cstdint>
#include <optional>
#include <vector>

#include "arserver/picture_files.h"

namespace veltrane::testing {

/// The pixels of a PNG file as RGB; none when libpng refuses the bytes.
std::optional<arserver::Picture> ReadPng(const std::vector<std::uint8_t>& file);
/// The pixels of a JPEG file as RGB; none when libjpeg refuses the bytes.
std::optional<arserver::Picture> ReadJpeg(const std::vector<std::uint8_t>& file);
/// The pixels of the first image of a GIF file as RGB, through its colour table; none when
/// giflib refuses the bytes.
std::optional<arserver::Picture> ReadGif(const std::vector<std::uint8_t>& file);

/// The largest difference of one colour channel between two pictures of the same size; 256
/// when their sizes differ.
int LargestChannelDifference(const arserver::Picture& a, const arserver::Picture& b);
/// The mean difference of a colour channel between two pictures of the same size.
double MeanChannelDifference(const arserver::Picture& a, const arserver::Picture& b);

}  // namespace veltrane::testing
