/*
 * Puts a close button on the notebook tab of an MDI child frame under GTK, and finds that button's
 * place on the screen. Both functions first look up the notebook that holds the frame as a page;
 * without one they do nothing or return an empty rectangle. A click only queues the close, which
 * runs later from the event loop if the frame still exists.
 */
#include "common/ui/tab_close_button.h"

#include <wx/app.h>
#include <wx/mdi.h>
#include <wx/weakref.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace veltrane {

#ifdef __WXGTK__
namespace {

constexpr const char* kCloseIcon = "window-close-symbolic";

// The frame may be gone by the time the click is handled; the weak reference says so.
struct CloseTarget {
  wxWeakRef<wxMDIChildFrame> frame;
};

void OnCloseClicked(GtkButton*, gpointer data) {
  // Closing the frame here could destroy the button while its signal is still running, so the
  // close waits. The reference is copied because data may die with the button before then.
  wxWeakRef<wxMDIChildFrame> frame = static_cast<CloseTarget*>(data)->frame;
  wxTheApp->CallAfter([frame] {
    if (frame) frame->Close();
  });
}

void DeleteTarget(gpointer data, GClosure*) { delete static_cast<CloseTarget*>(data); }

GtkWidget* CloseButton(wxMDIChildFrame* frame) {
  GtkWidget* button = nullptr;
  if (gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), kCloseIcon)) {
    button = gtk_button_new_from_icon_name(kCloseIcon, GTK_ICON_SIZE_MENU);
  } else {
    button = gtk_button_new_with_label("\u00d7");
  }
  gtk_button_set_relief(GTK_BUTTON(button), GTK_RELIEF_NONE);
  gtk_widget_set_focus_on_click(button, FALSE);
  gtk_widget_set_tooltip_text(button, "Close");
  gtk_widget_set_name(button, "veltrane-tab-close");
  // The connection owns the CloseTarget: GTK calls DeleteTarget once the handler is released, at
  // the latest with the button.
  g_signal_connect_data(button, "clicked", G_CALLBACK(OnCloseClicked), new CloseTarget{frame},
                        DeleteTarget, GConnectFlags(0));
  return button;
}

// The notebook of the main window that holds the frame as a page; null when there is none.
GtkNotebook* NotebookOf(wxMDIChildFrame* frame) {
  wxMDIParentFrame* parent = frame->GetMDIParent();
  wxMDIClientWindowBase* client = parent != nullptr ? parent->GetClientWindow() : nullptr;
  auto* page = static_cast<GtkWidget*>(frame->GetHandle());
  auto* book = client != nullptr ? static_cast<GtkWidget*>(client->GetHandle()) : nullptr;
  if (page == nullptr || book == nullptr || !GTK_IS_NOTEBOOK(book)) return nullptr;
  GtkNotebook* notebook = GTK_NOTEBOOK(book);
  // The page number is -1 when the frame is not a page of this notebook.
  return gtk_notebook_page_num(notebook, page) >= 0 ? notebook : nullptr;
}

}  // namespace

void ShowTabCloseButton(wxMDIChildFrame* frame) {
  GtkNotebook* notebook = NotebookOf(frame);
  if (notebook == nullptr) return;
  auto* page = static_cast<GtkWidget*>(frame->GetHandle());
  GtkWidget* tab = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
  gtk_box_pack_start(GTK_BOX(tab), gtk_label_new(frame->GetTitle().utf8_str()), TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(tab), CloseButton(frame), FALSE, FALSE, 0);
  // New GTK widgets start hidden, the label and button inside the box too.
  gtk_widget_show_all(tab);
  gtk_notebook_set_tab_label(notebook, page, tab);
}

wxRect TabCloseButtonScreenRect(wxMDIChildFrame* frame) {
  GtkNotebook* notebook = NotebookOf(frame);
  if (notebook == nullptr) return {};
  GtkWidget* tab =
      gtk_notebook_get_tab_label(notebook, static_cast<GtkWidget*>(frame->GetHandle()));
  if (tab == nullptr || !GTK_IS_BOX(tab)) return {};
  GList* children = gtk_container_get_children(GTK_CONTAINER(tab));
  GtkWidget* button = nullptr;
  for (GList* child = children; child != nullptr; child = child->next) {
    if (GTK_IS_BUTTON(child->data)) button = GTK_WIDGET(child->data);
  }
  // Frees the list alone; the widgets still belong to the tab.
  g_list_free(children);
  if (button == nullptr || !gtk_widget_get_mapped(button)) return {};
  GtkAllocation place;
  gtk_widget_get_allocation(button, &place);
  int x = 0;
  int y = 0;
  // The button's allocation is relative to the window it is drawn in, so that window's origin is
  // added: origin (100, 50) and allocation (30, 4) give (130, 54).
  gdk_window_get_origin(gtk_widget_get_window(button), &x, &y);
  return wxRect(x + place.x, y + place.y, place.width, place.height);
}

#else

void ShowTabCloseButton(wxMDIChildFrame*) {}

wxRect TabCloseButtonScreenRect(wxMDIChildFrame*) { return {}; }

#endif

}  // namespace veltrane
