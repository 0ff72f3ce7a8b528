#pragma once
// The lists a form page links: for each kind whose option is on, the list of that kind's
// objects on the form, written by the kind's per-form list writer, in the order of the form
// page's navigation.

#include <cstdint>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "common/object_type.h"
#include "htmldoc/html_settings.h"
#include "htmldoc/page_files.h"

namespace veltrane {

/// A per-form list writer: the list listBaseName + ".html" of the kind's objects on
/// forms[formIndex]; 1 when the form page is to link it, 0 when the form has none.
using FormListWriter = int (*)(ExportFolder& folder, const std::string& listBaseName,
                               arapi::ARControlStruct control,
                               const std::vector<std::string>& forms, std::size_t formIndex,
                               const HtmlSettings& settings, const arapi::ARGroupInfoList& groups);

/// One kind a form page may link.
struct FormListKind {
  ObjectType type;
  std::int32_t HtmlSettings::*option;  ///< the switch that asks for the kind
  const char* label;                   ///< the navigation item's label
  FormListWriter write;
};

/// The kinds, in the navigation's order.
const std::vector<FormListKind>& FormListKinds();

}  // namespace veltrane
