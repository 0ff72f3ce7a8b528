#pragma once
// The field reference scanners of Set Fields and Push Fields, which move values between a
// window and a form. The related scanners read the workflow of the field's own form; the
// foreign ones the workflow of another form, reporting only what reaches the field's form
// (their places end with " - Foreign Workflow"). Filters and escalations share the scanners
// but for the related Set Fields one.

#include <string>

#include "arvocab/ar_actions.h"
#include "references/field_ref_subject.h"

namespace veltrane {

/// An active link's Set Fields on the field's form: "Set Fields (Qualification)" when the
/// qualification names the window's field ($id$), again when it reads the field's form and
/// names its field ('id'); "Set Fields (Assignment)" when an item sets the field, again when
/// the values are read from the field's form (or the window) and one reads the field.
PlaceTexts CheckSetFields(const arapi::ARSetFieldsActionStruct& action,
                          const FieldRefSubject& subject);

/// The same for filters and escalations, with at most one assignment place: the first item
/// that sets the field or, when the values come from the field's form, reads it.
PlaceTexts CheckFilterSetFields(const arapi::ARSetFieldsActionStruct& action,
                                const FieldRefSubject& subject);

/// A Set Fields of workflow on otherForm that reads the field's form: the qualification naming
/// the field ('id'), and the first value read from it.
PlaceTexts CheckForeignSetFields(const arapi::ARSetFieldsActionStruct& action,
                                 const FieldRefSubject& subject, const std::string& otherForm);

/// A Push Fields on the field's form: "Push Fields (Qualification)" when a target's
/// qualification names the window's field, or names the field of the target form when that is
/// the field's form; "Push Fields (Assignment)" for the first item that sets the field of the
/// field's form or pushes a value read from the window's field.
PlaceTexts CheckPushFields(const arapi::ARPushFieldsActionStruct& action,
                           const FieldRefSubject& subject);

/// A Push Fields of workflow on another form that pushes into the field's form: its
/// qualification naming the field ('id') and the first item that sets the field.
PlaceTexts CheckForeignPushFields(const arapi::ARPushFieldsActionStruct& action,
                                  const FieldRefSubject& subject);

/// The form a Push Fields action pushes into: the form of its last item's target; empty when it
/// has none.
std::string PushTargetForm(const arapi::ARPushFieldsActionStruct& action);

}  // namespace veltrane
