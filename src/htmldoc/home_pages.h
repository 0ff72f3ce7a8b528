#pragma once
// The home page "~Home.html" of a cross-reference export: the list of the forms or
// applications a person selected, each written with its page (and what hangs on it) as its
// row is written, with the progress window, Stop and Cancel.

#include <functional>
#include <string>
#include <vector>

#include "htmldoc/html_settings.h"
#include "htmldoc/page_files.h"

namespace veltrane {

/// The texts of one home page.
struct HomePageTexts {
  std::string title;                 ///< "Form List"
  std::string typeText;              ///< "Object Type: Forms"
  std::vector<std::string> columns;  ///< the list's captions, "Name" first
  std::string footNoun;              ///< "Forms": the foot reads "Forms on <server>"
  std::string noun;                  ///< "form": "Writing information for form 2 of 5"
};

/// Writes the home page of count objects: rowOf(i) documents object i and gives its row (empty
/// for none). Cancel: 0, every page of this export removed; Stop: the home page with the
/// objects written so far; 1 otherwise, also when the home page cannot be written.
int WriteHomePage(ExportFolder& folder, const HomePageTexts& texts, int count,
                  const std::function<std::string(int)>& rowOf, const HtmlSettings& settings,
                  const std::string& serverName);

}  // namespace veltrane
