#pragma once
// The Field References search: reads the workflow of the field's form and, for the actions
// that reach another form, of every other form, each form's workflow of one kind with one list
// call and one get-several call, and scans what the ticked rows ask for.

#include "arvocab/ar_types.h"
#include "references/field_ref_checklist.h"
#include "references/field_ref_hits.h"
#include "references/field_ref_subject.h"

namespace veltrane {

/// How often a search called the server, for tests and benchmarks.
struct FieldRefSearchCounts {
  int listCalls = 0;        ///< list active links, filters or escalations of a form
  int getSeveralCalls = 0;  ///< get several active links, filters or escalations
  int statements = 0;       ///< SQL statements (the other forms)
};

/// Runs the stages the ticked rows switch on, in their order: the field's form's active
/// links, filters and escalations, then (when a row needs it) the other forms' active links,
/// filters and escalations. The active link stages and the other forms' stages show the
/// progress window; Stop and Cancel end that stage only and keep what it found. Calls that
/// fail are named in the result's unread lines, never taken for workflow without references;
/// a failing statement of the other forms is shown in the "Status List" dialog.
FieldRefHits SearchFieldReferences(const arapi::ARControlStruct& control,
                                   const FieldRefSubject& subject, const FieldRefChecks& checks,
                                   FieldRefSearchCounts* counts = nullptr);

}  // namespace veltrane
