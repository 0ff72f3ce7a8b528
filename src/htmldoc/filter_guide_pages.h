#pragma once
// The filter guide pages of the HTML export: the list export of the filter guides a person
// selected ("~filterguides.html" and an "fg_" page per guide) and the list of one form's filter
// guides for the documentation of whole forms.

#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "htmldoc/html_settings.h"
#include "htmldoc/kind_pages.h"
#include "htmldoc/page_files.h"

namespace veltrane {

/// The texts of the filter guide pages.
const KindPageTexts& FilterGuidePageTexts();

/// The list export of the named filter guides into folder (see WriteListExport); their pages
/// link nothing.
int WriteFilterGuidesHTML(ExportFolder& folder, arapi::ARControlStruct control,
                          const std::vector<std::string>& names, const HtmlSettings& settings);

/// The list of the filter guides that forms[formIndex] owns (see WriteFormList), under
/// listBaseName; a guide's forms and filters link their pages when these are in the folder.
int WriteFormFilterGuidesHTML(ExportFolder& folder, const std::string& listBaseName,
                              arapi::ARControlStruct control, const std::vector<std::string>& forms,
                              std::size_t formIndex, const HtmlSettings& settings);

}  // namespace veltrane
