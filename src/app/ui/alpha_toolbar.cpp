#include "app/ui/alpha_toolbar.h"

#include <wx/image.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "common/command_prompts.h"
#include "common/ui/embedded_images.h"
#include "common/ui/wx_string.h"

namespace veltrane {
namespace {

// How often a hot tool checks that the pointer is still over it.
constexpr int kHotCheckMs = 100;

// The toolkit keeps pictures as R G B (and alpha apart); the pixel rules work on B G R (A) as
// a bitmap section holds them. With alpha the picture is 32-bit and keeps its transparency;
// without, 192,192,192 marks the transparent pixels.
wxImage StateImage(const wxImage& source, ToolbarImageKind kind) {
  const int width = source.GetWidth();
  const int height = source.GetHeight();
  const bool withAlpha = source.HasAlpha();
  const int bytes = withAlpha ? 4 : 3;
  const std::size_t pixels = static_cast<std::size_t>(width) * height;
  std::vector<std::uint8_t> section(pixels * bytes);
  const unsigned char* rgb = source.GetData();
  const unsigned char* alpha = source.GetAlpha();
  for (std::size_t i = 0; i < pixels; ++i) {
    section[i * bytes] = rgb[i * 3 + 2];
    section[i * bytes + 1] = rgb[i * 3 + 1];
    section[i * bytes + 2] = rgb[i * 3];
    if (withAlpha) section[i * bytes + 3] = alpha[i];
  }
  MakeToolbarImage(section, {width, height, bytes, width * bytes}, kind);
  wxImage result(width, height);
  unsigned char* out = result.GetData();
  if (withAlpha) result.SetAlpha();
  for (std::size_t i = 0; i < pixels; ++i) {
    out[i * 3] = section[i * bytes + 2];
    out[i * 3 + 1] = section[i * bytes + 1];
    out[i * 3 + 2] = section[i * bytes];
    if (withAlpha) result.GetAlpha()[i] = section[i * bytes + 3];
  }
  if (!withAlpha) result.SetMaskColour(kToolbarMaskGrey, kToolbarMaskGrey, kToolbarMaskGrey);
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
  // A 32-bit picture keeps its alpha only in 32-bit lists; otherwise it is read as 24-bit, where
  // 192,192,192 marks the transparent pixels.
  if (strip.HasAlpha() && m_colourDepth != 32) strip.ClearAlpha();
  for (int x = 0; x + m_width <= strip.GetWidth(); x += m_width) {
    const wxImage button = strip.GetSubImage(wxRect(x, 0, m_width, m_height));
    wxImage normal = button;
    if (!normal.HasAlpha()) {
      normal.SetMaskColour(kToolbarMaskGrey, kToolbarMaskGrey, kToolbarMaskGrey);
    }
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
    m_imageOfTool.emplace_back(item, image);
    ++image;
  }
  if (m_images.GetImageList(ToolbarImageKind::Hot) != nullptr) {
    Bind(wxEVT_TOOL_ENTER, &CAlphaToolBar::OnToolEnter, this);
    m_hotCheck.SetOwner(this);
    Bind(wxEVT_TIMER, &CAlphaToolBar::OnHotCheck, this);
  }
  return Realize();
}

// The toolkit has no hot pictures of its own: the tool under the mouse shows its hot picture
// until the mouse leaves it.
void CAlphaToolBar::OnToolEnter(wxCommandEvent& event) {
  event.Skip();
  const int entered = event.GetSelection();
  if (entered == m_hotTool) return;
  if (m_hotTool != wxID_ANY) ShowImage(m_hotTool, ToolbarImageKind::Normal);
  m_hotTool = entered;
  if (m_hotTool != wxID_ANY) {
    ShowImage(m_hotTool, ToolbarImageKind::Hot);
    m_hotCheck.Start(kHotCheckMs);
  } else {
    m_hotCheck.Stop();
  }
}

// The toolkit tells a tool that the pointer left it only while no other window holds the
// pointer: a modal box opened from the tool (the login of a new server window) takes that
// news with it, and the tool would stay hot and its prompt in the status bar. So while a tool
// is hot, it is checked that the pointer is still over it in the active main window; once not,
// the tool is left as the pointer leaves it ("Ready" and the plain picture come back).
void CAlphaToolBar::OnHotCheck(wxTimerEvent&) {
  if (m_hotTool == wxID_ANY) {
    m_hotCheck.Stop();
    return;
  }
  auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this));
  if (top != nullptr && top->IsActive() && PointerOverTool(m_hotTool)) return;
  OnMouseEnter(wxID_ANY);
}

bool CAlphaToolBar::PointerOverTool(int toolId) const {
  if (!IsShownOnScreen()) return false;
#ifdef __WXGTK__
  return ToolScreenRect(toolId).Contains(wxGetMousePosition());
#else
  const wxPoint pointer = ScreenToClient(wxGetMousePosition());
  const wxToolBarToolBase* tool = FindToolForPosition(pointer.x, pointer.y);
  return tool != nullptr && tool->GetId() == toolId;
#endif
}

#ifdef __WXGTK__
// GTK's toolbar cannot say which tool is at a point (the toolkit's FindToolForPosition only
// asserts there), but each tool is a GTK item of its own, at the tool's place in the bar, and
// knows its rectangle.
wxRect CAlphaToolBar::ToolScreenRect(int toolId) const {
  const int position = GetToolPos(toolId);
  GtkToolbar* bar = GTKGetToolbar();
  if (position == wxNOT_FOUND || bar == nullptr || position >= gtk_toolbar_get_n_items(bar)) {
    return {};
  }
  GtkWidget* item = GTK_WIDGET(gtk_toolbar_get_nth_item(bar, position));
  if (item == nullptr || !gtk_widget_get_mapped(item)) return {};
  GtkWidget* top = gtk_widget_get_toplevel(item);
  int x = 0;
  int y = 0;
  if (!gtk_widget_is_toplevel(top) || !gtk_widget_translate_coordinates(item, top, 0, 0, &x, &y)) {
    return {};
  }
  int originX = 0;
  int originY = 0;
  gdk_window_get_origin(gtk_widget_get_window(top), &originX, &originY);
  return wxRect(originX + x, originY + y, gtk_widget_get_allocated_width(item),
                gtk_widget_get_allocated_height(item));
}
#endif

void CAlphaToolBar::ShowImage(int toolId, ToolbarImageKind kind) {
  const std::vector<wxBitmap>* images = m_images.GetImageList(kind);
  if (images == nullptr) return;
  for (const auto& [tool, image] : m_imageOfTool) {
    if (tool == toolId && image < images->size()) SetToolNormalBitmap(tool, (*images)[image]);
  }
}

}  // namespace veltrane
