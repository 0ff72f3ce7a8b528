// ARExport and ARImport: definition text out of and into a server.

#include "arvocab/ar_errors.h"
#include "arapi/ar_operations.h"
#include "arvocab/ar_outputs.h"
#include "arapi/server_session.h"
#include "arserver/definition_text.h"

namespace arapi {

// Moves definitions as text between a caller and a server. Export turns the requested items into
// type and name pairs and has the store write them out; import hands the text to the store, which
// reports through the same status list. Exporting needs an ordinary session, importing an
// administrator's.
int ARExport(ARControlStruct* control, const ARStructItemList* structItems, const char*, unsigned,
             unsigned, const void*, std::string* exportBuf, ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(exportBuf);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  std::vector<std::pair<std::uint32_t, std::string>> items;
  if (structItems != nullptr) {
    for (const auto& item : structItems->structItemList) items.emplace_back(item.type, item.name);
  }
  // Written to a local string first, so a failed export leaves exportBuf cleared instead of half
  // filled.
  std::string text;
  if (!arserver::ExportDefinitionText(session->Db(), items, &text, status)) return AR_RETURN_ERROR;
  SetOutput(exportBuf, std::move(text));
  return AR_RETURN_OK;
}

int ARImport(ARControlStruct* control, const std::string& importBuf, ARStatusList* status) {
  FreeARStatusList(status);
  // Opened before the text is looked at; a caller refused here changes nothing.
  auto session = OpenAdministratorSession(control, status, ARError::NotAdministrator);
  if (!session) return AR_RETURN_ERROR;
  return arserver::ImportDefinitionText(session->Db(), importBuf, status) ? AR_RETURN_OK
                                                                          : AR_RETURN_ERROR;
}

}  // namespace arapi
