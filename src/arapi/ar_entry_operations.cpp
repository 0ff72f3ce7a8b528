// Entry lists with their field values.

#include <ctime>

#include "arvocab/ar_errors.h"
#include "arvocab/ar_outputs.h"
#include "arapi/ar_operations.h"
#include "arapi/server_session.h"
#include "arserver/entry_search.h"
#include "arserver/form_store.h"

namespace arapi {

// Searches the entries of one form and returns the chosen fields with the number of matches. The
// form is read first, because its own field list and sort order fill in for those the caller
// leaves out. The server's entry limit can lower the number asked for, and a result shortened by
// it comes back with a warning.
int ARGetListEntryWithFields(ARControlStruct* control, const std::string& schema,
                             const ARQualifierStruct* qualifier,
                             const AREntryListFieldList* getListFields, const ARSortList* sortList,
                             unsigned firstRetrieve, unsigned maxRetrieve, int,
                             AREntryListFieldValueList* entryList, unsigned* numMatches,
                             ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(entryList, numMatches);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  const auto form = arserver::ReadForm(session->Db(), schema);
  if (!form) {
    AddARError(status, ARError::FormMissing, schema);
    return AR_RETURN_ERROR;
  }
  arserver::EntrySearch search;
  if (qualifier != nullptr) search.qualifier = *qualifier;
  const bool ownFields = getListFields == nullptr || getListFields->fieldsList.empty();
  for (const auto& field : (ownFields ? form->form.getListFields : *getListFields).fieldsList) {
    search.fieldIds.push_back(field.fieldId);
  }
  const bool ownSort = sortList == nullptr || sortList->sortList.empty();
  search.sortList = ownSort ? form->form.sortList : *sortList;
  search.firstRetrieve = firstRetrieve;
  search.maxRetrieve = maxRetrieve;
  const unsigned limit = session->store.MaxEntries();
  // A limit of 0 means none, and a maxRetrieve of 0 asks for everything. With a limit of 500,
  // requests for 0 or 800 become 500, while 200 is left alone.
  const bool limited = limit > 0 && (maxRetrieve == 0 || maxRetrieve > limit);
  if (limited) search.maxRetrieve = limit;
  search.keywords = arserver::SearchKeywords(session->user->name, control->server, schema,
                                             static_cast<ARTimestamp>(std::time(nullptr)));
  arserver::EntrySearchResult result;
  if (!arserver::SearchEntries(session->Db(), schema, search, &result, status)) {
    return AR_RETURN_ERROR;
  }
  // Must be worked out before the entries are moved away. Starting at 100 with 500 entries
  // returned, 700 matches exceed 600, so some were cut off; 600 matches would not be.
  const bool cut = limited && result.numMatches > firstRetrieve + result.entries.numItems();
  SetOutput(numMatches, result.numMatches);
  SetOutput(entryList, std::move(result.entries));
  if (!cut) return AR_RETURN_OK;
  ARStatusStruct warning;
  warning.messageType = AR_RETURN_WARNING;
  warning.messageNum = static_cast<std::int32_t>(ARError::EntriesLimited);
  warning.messageText = std::string(ARErrorText(ARError::EntriesLimited));
  warning.appendedText = std::to_string(limit);
  // Without a status list the return code alone carries the warning.
  if (status != nullptr) status->statusList.push_back(std::move(warning));
  return AR_RETURN_WARNING;
}

}  // namespace arapi
