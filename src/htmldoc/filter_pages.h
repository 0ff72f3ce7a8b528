#pragma once
// The filter and escalation pages of the HTML export: the list exports of the filters or
// escalations a person selected ("~filters.html" with a "filter_" page per filter,
// "~escalations.html" with an "esc_" page per escalation) and the lists of one form's filters
// and escalations for the documentation of whole forms. Neither shows permissions.

#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "htmldoc/html_settings.h"
#include "htmldoc/kind_pages.h"
#include "htmldoc/page_files.h"

namespace veltrane {

/// The texts of the filter pages and of the escalation pages.
const KindPageTexts& FilterPageTexts();
const KindPageTexts& EscalationPageTexts();

/// "Interval" or "Time" with the schedule text of an escalation page ("Execution" and
/// "Time/Interval"); both empty for a schedule kind other than 1 and 2.
struct EscalationSchedule {
  std::string execution;
  std::string schedule;
};
EscalationSchedule EscalationScheduleTexts(std::uint32_t kind, std::uint32_t interval,
                                           std::uint32_t weekdays, std::uint32_t monthDays,
                                           std::uint32_t hours, std::uint32_t minute);

/// The list exports of the named filters or escalations into folder (see WriteListExport).
int WriteFiltersHTML(ExportFolder& folder, arapi::ARControlStruct control,
                     const std::vector<std::string>& names, const HtmlSettings& settings);
int WriteEscalationsHTML(ExportFolder& folder, arapi::ARControlStruct control,
                         const std::vector<std::string>& names, const HtmlSettings& settings);

/// The lists of the filters or escalations of forms[formIndex] (see WriteFormList), under
/// listBaseName; their forms link the pages of the export's forms.
int WriteFormFiltersHTML(ExportFolder& folder, const std::string& listBaseName,
                         arapi::ARControlStruct control, const std::vector<std::string>& forms,
                         std::size_t formIndex, const HtmlSettings& settings);
int WriteFormEscalationsHTML(ExportFolder& folder, const std::string& listBaseName,
                             arapi::ARControlStruct control, const std::vector<std::string>& forms,
                             std::size_t formIndex, const HtmlSettings& settings);

}  // namespace veltrane
