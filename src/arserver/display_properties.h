#pragma once
// Display properties as the server's field_dispprop table holds them: each property as
// tag\type\length\value between backslashes ("\206\4\8\Incident\"), the length in bytes.

#include <string>

#include "arvocab/ar_types.h"

namespace arserver {

std::string EncodeDisplayProperties(const arapi::ARPropList& props);

}  // namespace arserver
