#pragma once
// The fields a Run Process command or a Direct SQL statement names between dollar signs. The
// server keeps them by id ($1$), as the AR System does and as the program's reference search
// looks for them; the definition text writes them by name ($Request ID$) for people to read.

#include <string>
#include <string_view>

#include "arserver/expression_text.h"

namespace arserver {

/// The text with every $name$ that names a field of form written $id$. Keywords ($USER$),
/// $NULL$, ids already, names the form does not have and any other dollar sign stay as they are.
std::string DollarFieldIds(std::string_view text, const std::string& form,
                           const FieldCatalog& catalog);

/// The text with every $id$ of a field of form written $name$, where the name reads back as that
/// field (DollarFieldIds then gives the text back); any other dollar sign stays as it is.
std::string DollarFieldNames(std::string_view text, const std::string& form,
                             const FieldCatalog& catalog);

}  // namespace arserver
