#pragma once
// Pictures compiled into the program, read into the toolkit's image types.

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>
#include <wx/image.h>

#include <string>

namespace veltrane {

/// The embedded picture of that file name; an invalid image when there is none.
wxImage LoadEmbeddedImage(const std::string& name);

/// The same as a bitmap; an invalid bitmap when there is none.
wxBitmap LoadEmbeddedBitmap(const std::string& name);

/// The same as an icon; an invalid icon when there is none.
wxIcon LoadEmbeddedIcon(const std::string& name);

/// The program's icon in the sizes it is drawn in.
wxIconBundle ProgramIcons();

}  // namespace veltrane
