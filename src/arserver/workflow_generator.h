#pragma once
// The workflow of a generated server: active links, filters and escalations on the generated
// forms, with real work in every column the program reads (permitted groups, Else actions,
// focus and button fields of their form, help texts) and references to other forms (values
// pushed to them and read from them, windows on them, services, messages, notifications).

#include <vector>

#include "arserver/generator_parts.h"
#include "arserver/server_generator.h"
#include "arserver/sqlite_database.h"
#include "arvocab/ar_types.h"

namespace arserver {

/// Adds settings.activeLinks active links, settings.filters filters and settings.escalations
/// escalations on the forms (none when there is no form) in the caller's transaction, drawn
/// from settings.seed. False and a status when the database fails.
bool GenerateWorkflow(Database& db, const GeneratorSettings& settings,
                      const std::vector<GeneratedForm>& forms, arapi::ARStatusList* status);

}  // namespace arserver
