#pragma once
// The web service pages of the HTML export: the list export of the web services a person
// selected ("~webservices.html" and a "ws_" page per web service) and the list of the web
// services one form owns for the documentation of whole forms.

#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "htmldoc/html_settings.h"
#include "htmldoc/kind_pages.h"
#include "htmldoc/page_files.h"

namespace veltrane {

/// The texts of the web service pages.
const KindPageTexts& WebServicePageTexts();

/// The list export of the named web services into folder (see WriteListExport); groups turn
/// their permissions into names; their pages link nothing.
int WriteWebServicesHTML(ExportFolder& folder, arapi::ARControlStruct control,
                         const std::vector<std::string>& names, const HtmlSettings& settings,
                         const arapi::ARGroupInfoList& groups);

/// The list of the web services that forms[formIndex] owns (see WriteFormList), under
/// listBaseName; a web service's forms link their pages when these are in the folder.
int WriteFormWebServicesHTML(ExportFolder& folder, const std::string& listBaseName,
                             arapi::ARControlStruct control, const std::vector<std::string>& forms,
                             std::size_t formIndex, const HtmlSettings& settings,
                             const arapi::ARGroupInfoList& groups);

}  // namespace veltrane
