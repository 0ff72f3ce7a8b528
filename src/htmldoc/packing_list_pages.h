#pragma once
// The packing list pages of the HTML export: the list export of the packing lists a person
// selected ("~packinglists.html" and a "pl_" page per packing list). Packing lists have no list
// per form, no permissions box and no links in their rows.

#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "htmldoc/html_settings.h"
#include "htmldoc/kind_pages.h"
#include "htmldoc/page_files.h"

namespace veltrane {

/// The texts of the packing list pages.
const KindPageTexts& PackingListPageTexts();

/// The list export of the named packing lists into folder (see WriteListExport).
int WritePackingListsHTML(ExportFolder& folder, arapi::ARControlStruct control,
                          const std::vector<std::string>& names, const HtmlSettings& settings);

}  // namespace veltrane
