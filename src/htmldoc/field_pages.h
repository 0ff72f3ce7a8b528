#pragma once
// The field pages of the HTML export: the list export of the fields a person selected in the
// fields list ("~fields.html" and a "fld_" page per field, named by its form and its name) and
// the list of every field of one form for the documentation of whole forms.

#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "htmldoc/html_settings.h"
#include "htmldoc/kind_pages.h"
#include "htmldoc/page_files.h"

namespace veltrane {

/// The texts of the field pages.
const KindPageTexts& FieldPageTexts();

/// "Required", "Optional", "System", "Display Only" for entry modes 1 to 4, else "N/A".
std::string EntryModeText(std::uint32_t entryMode);

/// For each permission in list order and each group of that id: the group's name and " (View)"
/// for permission 1, else " (Change)", joined by "; "; empty when none matches.
std::string FieldPermissionsText(const arapi::ARPermissionList& permissions,
                                 const arapi::ARGroupInfoList& groups);

/// The list export of the fields fieldIds[i] of forms[i] (the ID and Form cells of the fields
/// list; the id text read as its leading digits), each read with its own get field call as its
/// row is written; a field the server cannot give gets no row and no page and is named in the
/// folder's tally. Otherwise as WriteListExport.
int WriteFieldsHTML(ExportFolder& folder, arapi::ARControlStruct control,
                    const std::vector<std::string>& fieldIds, const std::vector<std::string>& forms,
                    const HtmlSettings& settings, const arapi::ARGroupInfoList& groups);

/// The list of every field of forms[formIndex] (see WriteFormList), under listBaseName; an
/// attached menu links its page when the menus switch is on and the page is in the folder.
int WriteFormFieldsHTML(ExportFolder& folder, const std::string& listBaseName,
                        arapi::ARControlStruct control, const std::vector<std::string>& forms,
                        std::size_t formIndex, const HtmlSettings& settings,
                        const arapi::ARGroupInfoList& groups);

}  // namespace veltrane
