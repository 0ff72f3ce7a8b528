#pragma once
// The menu pages of the HTML export: the list export of the character menus a person selected
// ("~menus.html" and a "menu_" page per menu) and the list of the menus one form's fields use
// for the documentation of whole forms. Menu pages have no permissions box and link nothing.

#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "htmldoc/html_settings.h"
#include "htmldoc/kind_pages.h"
#include "htmldoc/page_files.h"

namespace veltrane {

/// The texts of the menu pages.
const KindPageTexts& MenuPageTexts();

/// The list export of the named menus into folder (see WriteListExport).
int WriteMenusHTML(ExportFolder& folder, arapi::ARControlStruct control,
                   const std::vector<std::string>& names, const HtmlSettings& settings);

/// The list of the menus that the fields of forms[formIndex] use (see WriteFormList), under
/// listBaseName; 0 when the form has none.
int WriteFormMenusHTML(ExportFolder& folder, const std::string& listBaseName,
                       arapi::ARControlStruct control, const std::vector<std::string>& forms,
                       std::size_t formIndex, const HtmlSettings& settings);

}  // namespace veltrane
