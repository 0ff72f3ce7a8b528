/*
 * Sizes a tree by its labels, dropping the cached best size first so that labels changed since
 * count.
 */
#include "common/ui/tree_width.h"

#include <wx/treectrl.h>

#include <algorithm>

namespace veltrane {

void MeasureEveryTreeLabel(wxTreeCtrl* tree) { tree->SetQuickBestSize(false); }

int TreeWidthToFit(wxTreeCtrl* tree, int width) {
  tree->InvalidateBestSize();
  return std::max(width, tree->GetBestSize().x);
}

}  // namespace veltrane
