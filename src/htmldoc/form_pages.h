#pragma once
// The documentation of whole forms: the home page "~Home.html" of the forms a person selected,
// one "form_" page per form with its attributes, views, indexes and join, and for each form the
// lists of its active links, filters, escalations, guides, web services, menus and fields that
// the options ask for, linked from the form page's navigation. Applications document their
// forms through the same form pages.

#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "htmldoc/html_settings.h"
#include "htmldoc/page_files.h"

namespace veltrane {

/// The forms export: when the folder has the home page, 1 and nothing written; else the named
/// forms are fetched (a name the server does not have gets no row and no page and is named in
/// the folder's tally) and the home page lists them, each with its form page, in the order
/// given, with the progress window. Cancel: 0, every page of this export removed; Stop: the
/// home page with the forms written so far. 0 also when the server has none of the forms.
int WriteFormsHTML(ExportFolder& folder, arapi::ARControlStruct control,
                   const std::vector<std::string>& names, const HtmlSettings& settings,
                   const arapi::ARGroupInfoList& groups);

/// The form pages of the named forms (with their lists) without home page and progress window,
/// for the forms of an application; a form page already in the folder is left as it is, with
/// its lists. 0 when the server has none of the forms, else 1.
int WriteFormPagesHTML(ExportFolder& folder, arapi::ARControlStruct control,
                       const std::vector<std::string>& names, const HtmlSettings& settings,
                       const arapi::ARGroupInfoList& groups);

/// The cell of a view's type on a form page ("Windows", "Web (Fields Relative Position)" ...)
/// for the vui table's type code; empty for a code without one, whose row then has no type cell.
std::string ViewTypeText(const std::string& vuiType);

}  // namespace veltrane
