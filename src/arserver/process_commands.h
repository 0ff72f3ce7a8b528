#pragma once
// The server process commands the program sends (ARExecuteProcess):
//   Application-Format-Qual '<form>' <encoded qualification>
//   Application-Format-Qual-Filter '<form>' <encoded qualification>
//   Application-Format-Qual-SField '<primary form>' '<secondary form>' <encoded qualification>
// Each answers with the qualification as a person reads it. A form name is passed between
// single quotes with every single quote inside it written twice (QuoteProcessArgument); the
// server undoes that. Commands have no length limit. The program turns every "$\" of a
// reply to the first two commands into "$", so their replies write each "$\" of the text as
// "$\\"; the reply to the third is read unchanged and is not marked.

#include <string>
#include <string_view>

#include "arserver/expression_text.h"
#include "arvocab/ar_quoting.h"

namespace arserver {

/// What a process command gave: the return text, or the reason it failed.
struct ProcessResult {
  bool ok = false;
  std::string text;  ///< the reply when ok
  TextError error;   ///< why not, when not ok
};

/// Runs one process command against the server's forms. Unknown commands fail.
ProcessResult RunProcessCommand(std::string_view command, const FieldCatalog& catalog);

}  // namespace arserver
