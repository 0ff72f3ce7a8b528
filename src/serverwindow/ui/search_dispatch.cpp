#include "serverwindow/ui/search_dispatch.h"

#include <wx/textctrl.h>

#include "common/texts/time_texts.h"
#include "common/ui/date_and_time_dialog.h"
#include "common/ui/wx_string.h"
#include "loaders/active_link_code_texts.h"
#include "loaders/filter_code_texts.h"
#include "serverwindow/object_types.h"
#include "serverwindow/ui/execute_on_dialogs.h"
#include "serverwindow/ui/search_bar.h"
#include "serverwindow/ui/veltrane_doc.h"

namespace veltrane {
namespace {

// The moment the person chose, remembered for the next Modified Since search of the type and
// shown in the search text; false after Cancel.
bool AskModifiedSince(VeltraneSearch& bar, ObjectType objectType, SearchInput& input) {
  SearchCriteria& record = bar.Criteria(objectType);
  DateAndTime dialog(&bar);
  dialog.pickedTime = record.modifiedSinceTime;
  if (dialog.ShowModal() != wxID_OK) return false;
  const auto time = static_cast<std::uint32_t>(dialog.pickedTime);
  record.modifiedSinceTime = time;
  record.modifiedSinceText = FormatTimestamp(false, time);
  bar.searchEdit->ChangeValue(ToWx(record.modifiedSinceText));
  input.modifiedSince = time;
  return true;
}

// The settings the person chose, named in the search text; false after Cancel.
bool AskActiveLinkExecuteOn(VeltraneSearch& bar, SearchInput& input) {
  const std::optional<ExecuteMaskChoice> choice = AskExecuteMask(nullptr);
  if (!choice) return false;
  SearchCriteria& record = bar.Criteria(ObjectType::ActiveLinks);
  record.executeOnText = ActiveLinkExecuteOnText(static_cast<std::uint32_t>(choice->executeMask),
                                                 choice->controlFieldFlag);
  bar.searchEdit->ChangeValue(ToWx(record.executeOnText));
  input.executeOn = *choice;
  return true;
}

// The operations the person chose, named in the search text; false after Cancel.
bool AskFilterExecuteOn(VeltraneSearch& bar, SearchInput& input) {
  const std::optional<std::int32_t> mask = AskOperationMask(nullptr);
  if (!mask) return false;
  SearchCriteria& record = bar.Criteria(ObjectType::Filters);
  record.executeOnText = FilterExecuteOnText(static_cast<std::uint32_t>(*mask));
  bar.searchEdit->ChangeValue(ToWx(record.executeOnText));
  input.operationMask = *mask;
  return true;
}

}  // namespace

SearchOutcome DispatchSearch(VeltraneSearch& bar, CVeltraneDoc& doc, const SearchRequest& request) {
  // Without a route (SQL Results) no search runs: only the count pane is written.
  const SearchRoute* route = FindSearchRoute(request.objectType, request.criterion);
  if (route == nullptr) return SearchEnd::NoSearch;
  SearchInput input{request.criterion, request.text};
  bool asked = true;
  switch (route->step) {
    case SearchStep::ModifiedSince:
      asked = AskModifiedSince(bar, request.objectType, input);
      break;
    case SearchStep::ActiveLinkExecuteOn:
      asked = AskActiveLinkExecuteOn(bar, input);
      break;
    case SearchStep::FilterExecuteOn:
      asked = AskFilterExecuteOn(bar, input);
      break;
    case SearchStep::Load:
      break;
  }
  if (!asked) return SearchEnd::Done;
  return RunSearchRoute(*route, doc, input);
}

}  // namespace veltrane
