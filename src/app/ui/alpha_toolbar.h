#pragma once
// The main frame's toolbar, whose normal, hot and disabled button images are built from one
// picture per button by the pixel rules of app/toolbar_images.h.

#include <wx/bitmap.h>
#include <wx/timer.h>
#include <wx/toolbar.h>

#include <string>
#include <utility>
#include <vector>

#include "app/toolbar_images.h"

namespace veltrane {

/// The three image lists of a toolbar, built from one embedded picture strip.
class CAlphaImageList {
 public:
  /// Prepares empty lists for count images of width x height; false for a size that is not
  /// positive.
  bool Create(int width, int height, bool withStates, int count);
  /// Reads the embedded picture strip and fills the lists; false when Create did not succeed or
  /// the picture is missing or unreadable.
  bool LoadAlphaBitmap(const std::string& resourceName);
  /// The list of a kind, or null when the kind has none.
  const std::vector<wxBitmap>* GetImageList(ToolbarImageKind kind) const;
  int ColourDepth() const { return m_colourDepth; }

 private:
  std::vector<wxBitmap> m_normal;
  std::vector<wxBitmap> m_hot;
  std::vector<wxBitmap> m_disabled;
  bool m_withStates = false;
  int m_colourDepth = 24;
  int m_width = -1;
  int m_height = -1;
};

class CAlphaToolBar : public wxToolBar {
 public:
  CAlphaToolBar() = default;
  /// Creates the flat toolbar window under the frame.
  bool CreateBar(wxWindow* parent, wxWindowID id);
  /// Adds the main toolbar's buttons with their images, tooltips and prompts; with states the
  /// tool under the mouse shows its hot image.
  bool LoadAlphaToolBar(int resourceId, bool withStates);

  /// The images of the three kinds.
  const CAlphaImageList& Images() const { return m_images; }
  /// The tool that shows its hot image, or wxID_ANY.
  int HotTool() const { return m_hotTool; }

 private:
  void OnToolEnter(wxCommandEvent& event);
  void OnHotCheck(wxTimerEvent& event);
  bool PointerOverTool(int toolId) const;
#ifdef __WXGTK__
  wxRect ToolScreenRect(int toolId) const;
#endif
  void ShowImage(int toolId, ToolbarImageKind kind);

  CAlphaImageList m_images;
  std::vector<std::pair<int, std::size_t>> m_imageOfTool;  // tool id, image index
  int m_hotTool = wxID_ANY;
  wxTimer m_hotCheck;
};

}  // namespace veltrane
