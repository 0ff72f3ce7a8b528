#include "app/ui/alpha_toolbar.h"

#include <wx/image.h>

#include "common/command_prompts.h"
#include "common/ui/embedded_images.h"
#include "common/ui/wx_string.h"

namespace veltrane {
namespace {

// The toolkit keeps pictures as R G B; the pixel rules work on B G R like a bitmap section.
wxImage StateImage(const wxImage& source, ToolbarImageKind kind) {
  const int width = source.GetWidth();
  const int height = source.GetHeight();
  std::vector<std::uint8_t> bgr(static_cast<std::size_t>(width) * height * 3);
  const unsigned char* rgb = source.GetData();
  for (std::size_t i = 0; i < bgr.size(); i += 3) {
    bgr[i] = rgb[i + 2];
    bgr[i + 1] = rgb[i + 1];
    bgr[i + 2] = rgb[i];
  }
  MakeToolbarImage(bgr, {width, height, 3, width * 3}, kind);
  wxImage result(width, height);
  unsigned char* out = result.GetData();
  for (std::size_t i = 0; i < bgr.size(); i += 3) {
    out[i] = bgr[i + 2];
    out[i + 1] = bgr[i + 1];
    out[i + 2] = bgr[i];
  }
  result.SetMaskColour(kToolbarMaskGrey, kToolbarMaskGrey, kToolbarMaskGrey);
  return result;
}

}  // namespace

bool CAlphaImageList::Create(int width, int height, bool withStates, int count) {
  m_width = m_height = -1;
  m_normal.clear();
  m_hot.clear();
  m_disabled.clear();
  if (width <= 0 || height <= 0 || count < 0) return false;
  // The toolkit always draws alpha, as the newer common controls do.
  m_colourDepth = ToolbarColourDepth(withStates, 6);
  m_withStates = withStates;
  m_normal.reserve(count);
  m_width = width;
  m_height = height;
  return true;
}

bool CAlphaImageList::LoadAlphaBitmap(const std::string& resourceName) {
  if (m_width <= 0) return false;
  wxImage strip = LoadEmbeddedImage(resourceName);
  if (!strip.IsOk() || strip.GetHeight() < m_height) return false;
  // A strip without alpha is a 24-bit picture: 192,192,192 marks its transparent pixels.
  if (strip.HasAlpha()) strip.ClearAlpha();
  for (int x = 0; x + m_width <= strip.GetWidth(); x += m_width) {
    const wxImage button = strip.GetSubImage(wxRect(x, 0, m_width, m_height));
    wxImage normal = button;
    normal.SetMaskColour(kToolbarMaskGrey, kToolbarMaskGrey, kToolbarMaskGrey);
    m_normal.emplace_back(normal);
    if (m_withStates) {
      m_hot.emplace_back(StateImage(button, ToolbarImageKind::Hot));
      m_disabled.emplace_back(StateImage(button, ToolbarImageKind::Disabled));
    }
  }
  return !m_normal.empty();
}

const std::vector<wxBitmap>* CAlphaImageList::GetImageList(ToolbarImageKind kind) const {
  switch (kind) {
    case ToolbarImageKind::Normal:
      return &m_normal;
    case ToolbarImageKind::Hot:
      return m_withStates ? &m_hot : nullptr;
    case ToolbarImageKind::Disabled:
      return m_withStates ? &m_disabled : nullptr;
  }
  return nullptr;
}

bool CAlphaToolBar::CreateBar(wxWindow* parent, wxWindowID id) {
  return Create(parent, id, wxDefaultPosition, wxDefaultSize,
                wxTB_FLAT | wxTB_HORIZONTAL | wxTB_TOP | wxBORDER_NONE);
}

bool CAlphaToolBar::LoadAlphaToolBar(int resourceId, bool withStates) {
  int buttons = 0;
  for (int item : kMainToolbarItems) buttons += item != 0 ? 1 : 0;
  const int size = kMainToolbarImageSize;
  if (!m_images.Create(size, size, withStates, buttons)) return false;
  if (!m_images.LoadAlphaBitmap("toolbar_" + std::to_string(resourceId) + ".png")) return false;
  const auto& normal = *m_images.GetImageList(ToolbarImageKind::Normal);
  const auto* disabled = m_images.GetImageList(ToolbarImageKind::Disabled);
  if (static_cast<int>(normal.size()) < buttons) return false;
  SetToolBitmapSize(wxSize(size, size));
  std::size_t image = 0;
  for (int item : kMainToolbarItems) {
    if (item == 0) {
      AddSeparator();
      continue;
    }
    const CommandPrompt prompt = PromptOf(item);
    AddTool(item, wxString(), normal[image],
            disabled != nullptr ? (*disabled)[image] : wxNullBitmap, wxITEM_NORMAL,
            ToWx(std::string(prompt.tooltip)), ToWx(std::string(prompt.prompt)));
    ++image;
  }
  return Realize();
}

}  // namespace veltrane
