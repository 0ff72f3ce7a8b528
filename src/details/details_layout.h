#pragma once
// What every details window is made of, as data: its category tree and the page each category
// shows, the page it opens on, the message number of a missing object, and the window's
// geometry as the program's windows keep it (on GTK the windows are tabs and take no size).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arvocab/ar_types.h"
#include "details/details_request.h"

namespace veltrane {

/// One category of the tree and its page.
struct DetailsPageLayout {
  std::string_view category;   ///< the tree item's text ("General", "Change History", ...)
  std::string_view pageClass;  ///< the page's class ("PPHistory", ...)
};

struct DetailsSize {
  int width;
  int height;
};

struct DetailsRect {
  int x;
  int y;
  int width;
  int height;
};

/// The layout of one kind of details window.
struct DetailsViewLayout {
  DetailsKind kind;
  std::string_view viewClass;
  std::vector<DetailsPageLayout> pages;  ///< in tree order
  std::string_view firstPage;            ///< the category shown once the object is loaded
  std::int32_t notFoundNumber;           ///< first message number of a missing object; 0 none
  int treeId;                            ///< the control id of the category tree
  DetailsSize frameSize;                 ///< the frame's size where frames have one
  DetailsRect pageRect;                  ///< where a page sits in the view, in pixels
};

/// The layout of the kind's window.
const DetailsViewLayout& DetailsLayoutOf(DetailsKind kind);

/// The categories of the kind's tree, in order.
std::vector<std::string> DetailsCategories(DetailsKind kind);

/// The page the tree's chosen item shows: the first category whose text equals the item's
/// text exactly; no value when none does (the page shown stays).
std::optional<std::size_t> PageOfCategory(const std::vector<std::string>& categories,
                                          std::string_view itemText);

/// The page a kind's window shows first.
std::size_t FirstPageOf(DetailsKind kind);

/// Whether a get operation's status says the object does not exist: the first message has the
/// kind's not-found number. Kinds without one never read as missing.
bool IsObjectMissing(const arapi::ARStatusList& status, std::int32_t notFoundNumber);

/// The message shown when a details window's object does not exist.
inline constexpr std::string_view kUnableToOpenText = "Unable to open the selected item.";

}  // namespace veltrane
