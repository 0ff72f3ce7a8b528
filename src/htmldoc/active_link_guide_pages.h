#pragma once
// The active link guide pages of the HTML export: the list export of the guides a person
// selected ("~activelinkguides.html" and an "alg_" page per guide) and the list of one form's
// guides for the documentation of whole forms.

#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "htmldoc/html_settings.h"
#include "htmldoc/kind_pages.h"
#include "htmldoc/page_files.h"

namespace veltrane {

/// The texts of the active link guide pages.
const KindPageTexts& ActiveLinkGuidePageTexts();

/// The list export of the named active link guides into folder (see WriteListExport); a name
/// that is no active link guide gets no row and no page. groups name the permitted groups.
int WriteActiveLinkGuidesHTML(ExportFolder& folder, arapi::ARControlStruct control,
                              const std::vector<std::string>& names, const HtmlSettings& settings,
                              const arapi::ARGroupInfoList& groups);

/// The list of the active link guides that forms[formIndex] owns (see WriteFormList), under
/// listBaseName; their "Active Link" rows link the active link pages already in the folder.
int WriteFormActiveLinkGuidesHTML(ExportFolder& folder, const std::string& listBaseName,
                                  arapi::ARControlStruct control,
                                  const std::vector<std::string>& forms, std::size_t formIndex,
                                  const HtmlSettings& settings,
                                  const arapi::ARGroupInfoList& groups);

}  // namespace veltrane
