#pragma once
// The field reference scan of a menu: a search menu of the field's form whose qualification,
// label fields or value field name the field, and a search or SQL menu shown on the field's
// form whose qualification or statement names the field of the screen.

#include "arvocab/ar_menu_definitions.h"
#include "references/field_ref_subject.h"

namespace veltrane {

/// The places of the menu that name the field, in this order: "Qualification", "Label Field",
/// "Value Field" (a search menu of the field's form, 'id' or the id), then "Qualification
/// (Current Screen)" or "SQL Command" (a menu that a field of the field's form shows, $id$).
PlaceTexts CheckMenu(const arapi::ARCharMenuStruct& menu, bool shownOnFieldForm,
                     const FieldRefSubject& subject);

}  // namespace veltrane
