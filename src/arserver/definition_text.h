#pragma once
// The stand-in's definition text (definition_text.md describes it): what ARExport returns and
// what the import reads. Export after import gives the same text back.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arserver/entry_record.h"
#include "arserver/expression_text.h"
#include "arserver/sqlite_database.h"
#include "arvocab/ar_container_definitions.h"
#include "arvocab/ar_definitions.h"
#include "arvocab/ar_filter_definitions.h"
#include "arvocab/ar_images.h"
#include "arvocab/ar_menu_definitions.h"

namespace arserver {

/// The first line of every text the server writes.
inline constexpr std::string_view kDefinitionTextHeader = "# Veltrane definition text 1\n";

/// The block of one form with its fields (in the order given).
std::string WriteFormText(const arapi::ARFormDefinition& form,
                          const std::vector<arapi::ARFieldDefinition>& fields,
                          const FieldCatalog& catalog);
/// The block of one active link.
std::string WriteActiveLinkText(const arapi::ARActiveLinkDefinition& activeLink,
                                const FieldCatalog& catalog);
/// The block of one filter.
std::string WriteFilterText(const arapi::ARFilterDefinition& filter, const FieldCatalog& catalog);
/// The block of one escalation.
std::string WriteEscalationText(const arapi::AREscalationDefinition& escalation,
                                const FieldCatalog& catalog);

/// The block of one character menu.
std::string WriteCharMenuText(const arapi::ARCharMenuDefinition& menu, const FieldCatalog& catalog);

/// The block of one container.
std::string WriteContainerText(const arapi::ARContainerDefinition& container,
                               const FieldCatalog& catalog);
/// The block of one image: its bytes as lines of base64 (kBase64LineLength characters).
std::string WriteImageText(const arapi::ARImageDefinition& image, const FieldCatalog& catalog);
inline constexpr std::size_t kBase64LineLength = 76;
/// The block of one entry.
std::string WriteEntryText(const EntryRecord& entry, const FieldCatalog& catalog);

/// The text of the items (type code, name) in their order, after the header. False and a
/// status for a missing object (its kind's not-found number) or a kind the server does not
/// hold (ExportUnsupported); the text is then empty.
bool ExportDefinitionText(Database& db,
                          const std::vector<std::pair<std::uint32_t, std::string>>& items,
                          std::string* text, arapi::ARStatusList* status);

/// Appends the blocks of the entries of regular forms to a text: form by form in the order
/// given, each form's by Request ID. False and a status for a missing form or one of another
/// type; the text is then as it was.
bool AppendEntryText(Database& db, const std::vector<std::string>& forms, std::string* text,
                     arapi::ARStatusList* status);

/// Stores every object of a text in one transaction, in the order of the text (a join after
/// its member forms, workflow after its forms, a container after what it holds; only a
/// container that holds a container given later in the text waits for it). False and a status
/// (DefinitionBad with "line N: reason", or the store's error with the line of the object) when
/// anything is wrong; nothing is then stored.
bool ImportDefinitionText(Database& db, std::string_view text, arapi::ARStatusList* status);

}  // namespace arserver
