/*
 * Decides whether a search may run and what is still done when it may not. CheckSearch gives the
 * first reason that applies, RefusalText words it, and RefusalKeepsCount tells the caller whether
 * to finish the list display anyway.
 */
#include "serverwindow/search_request.h"

namespace veltrane {

std::string_view RefusalText(SearchRefusal refusal) {
  switch (refusal) {
    case SearchRefusal::NothingToSearchFor:
      return "Nothing to search for.";
    case SearchRefusal::NoViewByForm:
      return "You must choose a form to \"View By\".";
    case SearchRefusal::None:
      break;
  }
  return {};
}

bool SearchChecksViewBy(ObjectType objectType, std::string_view criterion) {
  switch (objectType) {
    case ObjectType::ActiveLinks:
    case ObjectType::Fields:
    case ObjectType::Messages:
    case ObjectType::Notifications:
      return true;
    case ObjectType::Filters:
    case ObjectType::Escalations:
    case ObjectType::ActiveLinkGuides:
    case ObjectType::FilterGuides:
      // The list criteria and Modified Since.
      return criterion != "Name" && criterion != "Modified By" && criterion != "Change History" &&
             criterion != "Help Text" && criterion != "Execute On";
    default:
      return false;
  }
}

SearchRefusal CheckSearch(const SearchRequest& request, bool viewByChecked,
                          const std::string& activeViewByClause) {
  // Only a truly empty text is refused; a single space passes. With the text empty and no form
  // chosen, this reason is the one reported.
  if (request.text.empty() && request.criterion != "Execute On") {
    return SearchRefusal::NothingToSearchFor;
  }
  if (viewByChecked && activeViewByClause.empty() &&
      SearchChecksViewBy(request.objectType, request.criterion)) {
    return SearchRefusal::NoViewByForm;
  }
  return SearchRefusal::None;
}

bool RefusalKeepsCount(const SearchRequest& request, SearchRefusal refusal) {
  if (refusal != SearchRefusal::NoViewByForm || request.criterion != "Modified Since") return false;
  // Narrower than SearchChecksViewBy: active links and fields can get the same refusal for
  // Modified Since, yet return false here.
  switch (request.objectType) {
    case ObjectType::Filters:
    case ObjectType::Escalations:
    case ObjectType::ActiveLinkGuides:
    case ObjectType::FilterGuides:
      return true;
    default:
      return false;
  }
}

}  // namespace veltrane
