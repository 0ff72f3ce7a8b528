#pragma once
// The documentation of applications: the home page "~Home.html" of the applications a person
// selected, one "app_" page per application with its state and its forms, and, when the forms
// option is on, the pages of those forms with everything that hangs on them.

#include <string>
#include <vector>

#include "arvocab/ar_container_definitions.h"
#include "arvocab/ar_types.h"
#include "htmldoc/html_settings.h"
#include "htmldoc/page_files.h"

namespace veltrane {

/// The forms of an application's reference list: the form each primary form marker (first)
/// and each form marker (then) is followed by, each group in the list's order; a marker with
/// nothing after it is passed over.
struct ApplicationForms {
  std::vector<std::string> primary;
  std::vector<std::string> forms;
};
ApplicationForms ApplicationFormsOf(const arapi::ARReferenceList& references);

/// The applications export: when the folder has the home page, 1 and nothing fetched or
/// written; else the named applications (a name that is no application gets no row and no page
/// and is named in the folder's tally) with their pages and their forms' pages, with the
/// progress window. Cancel: 0, every page of this export removed; Stop: the home page with the
/// applications written so far. 0 also when the server has none of them.
int WriteApplicationsHTML(ExportFolder& folder, arapi::ARControlStruct control,
                          const std::vector<std::string>& names, const HtmlSettings& settings,
                          const arapi::ARGroupInfoList& groups);

}  // namespace veltrane
