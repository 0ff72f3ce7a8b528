#pragma once
// The short text the action tables keep for Set Fields and Push Fields (assignShort, in
// actlink_set, actlink_push, filter_set and filter_push): the forms and fields an action reads
// and writes, so that a search for a form's name (LIKE '%form%') finds the workflow that names
// it.

#include <string>

#include "arvocab/ar_actions.h"

namespace arserver {

/// "server\form\" of the form values are read from, then one "field=type(form.field)\" per item.
std::string AssignShort(const arapi::ARSetFieldsActionStruct& setFields);
/// "server\form\", then one "form.field=type(form.field)\" per item: the target form and field,
/// and the fields its value reads.
std::string AssignShort(const arapi::ARPushFieldsActionStruct& pushFields);

}  // namespace arserver
