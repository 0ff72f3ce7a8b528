#pragma once
// The field reference scanners of an active link's Open Window action: its run-time server,
// form and view, target location, no-match message, report settings, the values handed to the
// window on open and taken back on close, and the qualification of the entries shown.

#include "arvocab/ar_actions.h"
#include "references/field_ref_subject.h"

namespace veltrane {

/// An Open Window of the field's form: up to fourteen places, in this order: "Open Window
/// (Target Location)", "(Runtime Server Value)", "(Runtime Form Value)", "(Runtime Form View
/// Value)", "(No Match Message)", the report settings "(Report Type)", "(Entry IDs)", "(Query
/// Override)", "(Report Operation)", "(Character Encoding)", "(Report Destination)", then "(On
/// Dialog Open Action)", "(On Dialog Close Action)" and "(Qualification)".
PlaceTexts CheckOpenWindow(const arapi::AROpenDlgStruct& openWindow,
                           const FieldRefSubject& subject);

/// An Open Window of another form's workflow that opens the field's form: a value handed to the
/// field on open, a value taken back from it on close, and the qualification naming it, each
/// ending " - Foreign Workflow".
PlaceTexts CheckForeignOpenWindow(const arapi::AROpenDlgStruct& openWindow,
                                  const FieldRefSubject& subject);

}  // namespace veltrane
