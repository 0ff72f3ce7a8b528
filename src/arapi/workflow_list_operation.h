#pragma once
// What the list operations of workflow (active links, filters, escalations) share: the names of
// the objects on one form, or on every form, after the form is known to exist.

#include <string>
#include <utility>

#include "arapi/server_session.h"
#include "arserver/form_store.h"
#include "arvocab/ar_errors.h"
#include "arvocab/ar_outputs.h"

namespace arapi {

/// Runs names(db, schema, changedSince) into nameList. A missing form gives FormMissing (303).
template <typename Names>
int ListWorkflowOfForm(ARControlStruct* control, const std::string* schema,
                       ARTimestamp changedSince, ARNameList* nameList, ARStatusList* status,
                       Names&& names) {
  FreeARStatusList(status);
  ClearOutputs(nameList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  if (schema != nullptr && !arserver::FormExists(session->Db(), *schema)) {
    AddARError(status, ARError::FormMissing, *schema);
    return AR_RETURN_ERROR;
  }
  SetOutput(nameList, ARNameList{names(session->Db(), schema, changedSince)});
  return AR_RETURN_OK;
}

}  // namespace arapi
