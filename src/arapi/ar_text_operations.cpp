// The server's work on texts: process commands, diaries, qualifications.

#include "arvocab/ar_errors.h"
#include "arapi/ar_operations.h"
#include "arvocab/ar_outputs.h"
#include "arapi/server_session.h"
#include "arserver/diary_codec.h"
#include "arserver/expression_text.h"
#include "arserver/form_store.h"
#include "arserver/process_commands.h"
#include "arserver/store_field_catalog.h"

namespace arapi {

int ARExecuteProcess(ARControlStruct* control, const std::string& command, int* returnStatus,
                     std::string* returnString, ARStatusList* status) {
  FreeARStatusList(status);
  // Cleared before the session is opened, so a refused login cannot leave the results of an
  // earlier call behind.
  ClearOutputs(returnStatus, returnString);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  auto result = arserver::RunProcessCommand(command, session->store.FieldCatalog());
  if (!result.ok) {
    // Set to 1 only when the command itself fails. After a refused login it stays as ClearOutputs
    // left it, so a caller must look at the return code too.
    SetOutput(returnStatus, 1);
    // An error at position 5 with the reason "bad name" reads "character 5: bad name".
    AddARError(status, ARError::ProcessFailed,
               "character " + std::to_string(result.error.position) + ": " + result.error.reason);
    return AR_RETURN_ERROR;
  }
  SetOutput(returnString, std::move(result.text));
  return AR_RETURN_OK;
}

int ARDecodeDiary(ARControlStruct* control, const std::string& diaryString, ARDiaryList* diaryList,
                  ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(diaryList);
  // The session is opened only to prove the login and is dropped at once; decoding needs nothing
  // but the text.
  if (!OpenServerSession(control, status)) return AR_RETURN_ERROR;
  auto decoded = arserver::DecodeDiary(diaryString);
  if (!decoded) {
    AddARError(status, ARError::DiaryBad, decoded.error.reason);
    return AR_RETURN_ERROR;
  }
  SetOutput(diaryList, std::move(*decoded.value));
  return AR_RETURN_OK;
}

int AREncodeARQualifierStruct(ARControlStruct* control, const ARQualifierStruct* qualifier,
                              std::string* encodedQualText, ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(encodedQualText);
  if (!OpenServerSession(control, status)) return AR_RETURN_ERROR;
  // A null qualifier is encoded as a default-constructed ARQualifierStruct and is not an error.
  SetOutput(encodedQualText,
            arserver::EncodeQualification(qualifier != nullptr ? *qualifier : ARQualifierStruct{}));
  return AR_RETURN_OK;
}

// Parses the text against the fields of one form, which the session's field catalog supplies. The
// qualifier is filled only on success; after a failure it stays cleared.
int ARLoadARQualifierStruct(ARControlStruct* control, const std::string& schema, const char*,
                            const std::string& qualString, ARQualifierStruct* qualifier,
                            ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(qualifier);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  // The form that is read is not kept: this only tests that it exists. Coming before the parse, it
  // makes an unknown form give FormMissing and not a complaint about the qualification.
  if (!arserver::ReadForm(session->Db(), schema)) {
    AddARError(status, ARError::FormMissing, schema);
    return AR_RETURN_ERROR;
  }
  auto parsed = arserver::ParseQualification(qualString, schema, session->store.FieldCatalog());
  if (!parsed) {
    AddARError(status, ARError::QualificationBad,
               "character " + std::to_string(parsed.error.position) + ": " + parsed.error.reason);
    return AR_RETURN_ERROR;
  }
  // The parse result is local and not used again, so its value is moved out and not copied.
  SetOutput(qualifier, std::move(*parsed.value));
  return AR_RETURN_OK;
}

}  // namespace arapi
