#pragma once
// The active link pages of the HTML export: the list export of the active links a person
// selected ("~activelinks.html" and an "al_" page per active link) and the list of one form's
// active links for the documentation of whole forms.

#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "htmldoc/html_settings.h"
#include "htmldoc/kind_pages.h"
#include "htmldoc/page_files.h"

namespace veltrane {

/// The texts of the active link pages.
const KindPageTexts& ActiveLinkPageTexts();

/// The list export of the named active links into folder (see WriteListExport); groups turn
/// their permitted groups into names.
int WriteActiveLinksHTML(ExportFolder& folder, arapi::ARControlStruct control,
                         const std::vector<std::string>& names, const HtmlSettings& settings,
                         const arapi::ARGroupInfoList& groups);

/// The list of the active links of forms[formIndex] (see WriteFormList), under listBaseName;
/// forms are the forms of the whole export, whose pages the "Attached to Form" rows link.
int WriteFormActiveLinksHTML(ExportFolder& folder, const std::string& listBaseName,
                             arapi::ARControlStruct control, const std::vector<std::string>& forms,
                             std::size_t formIndex, const HtmlSettings& settings,
                             const arapi::ARGroupInfoList& groups);

}  // namespace veltrane
