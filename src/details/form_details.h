#pragma once
// Reading one form for its details window: the form itself, its fields, the workflow attached
// to it, the guides it owns, its views and the objects elsewhere that refer to it.

#include <string>
#include <vector>

#include "arvocab/ar_definitions.h"
#include "details/form_pages.h"
#include "details/history_text.h"
#include "details/load_failures.h"
#include "details/page_list.h"
#include "details/text_table.h"

namespace veltrane {

/// Everything the form window shows.
struct FormDetails {
  /// The get call's messages: when it reported anything the form was not read and nothing
  /// else is filled.
  arapi::ARStatusList getStatus;
  std::string typeText;  ///< FormTypeText of the schema type
  arapi::ARCompoundSchema schema;
  PageList views;
  PageList indexes;
  JoinInformation join;
  PageList resultsListFields;
  PageList sort;
  TextTable permissions;  ///< "Name", "ID", "Type", "Permission"
  HistoryTexts history;
  std::string help;  ///< CR LF lines
  PageList fields;
  PageList activeLinks;
  PageList filters;
  PageList escalations;
  PageList activeLinkGuides;
  PageList filterGuides;
  PageList crossReference;
  /// The calls and statements of the pages that failed (their pages say so).
  LoadFailures failures;
};

/// The form of that name. A get call that reports anything leaves only getStatus filled.
FormDetails LoadFormDetails(arapi::ARControlStruct control, const std::string& formName);

/// The categories of the form window's tree for a form of that type ("Join", "View",
/// "Display-Only", ...): the information page of its type only, and no results list or sort
/// for a display-only form.
std::vector<std::string> FormTreeItems(const std::string& typeText);

/// The title of the "Status List" dialog when the form cannot be read.
std::string LoadingFormTitle(const std::string& formName);

/// The form view's own window text, "Form - [form] on [server]"; the window's title is the
/// request's ("Form: [form] on [server]").
std::string FormViewText(const std::string& formName, const std::string& serverName);

}  // namespace veltrane
