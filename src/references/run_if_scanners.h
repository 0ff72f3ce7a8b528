#pragma once
// The field reference scans of what triggers workflow: an active link's control and focus
// fields, and the Run If qualification of active links, filters and escalations.

#include <cstdint>

#include "arvocab/ar_qualifier.h"
#include "references/field_ref_subject.h"

namespace veltrane {

/// "Trigger: Control Field", "Trigger: Focus Field" and "Runif", in this order, for those that
/// are the field or, for the Run If, name it ('id', as a field of the form or of the screen;
/// transaction and database values and EXTERNAL do not count). At most one "Runif".
PlaceTexts ScanActiveLinkRunIf(std::uint32_t controlField, std::uint32_t focusField,
                               const arapi::ARQualifierStruct& runIf,
                               const FieldRefSubject& subject);

/// "Runif" when a filter's or an escalation's Run If names the field.
PlaceTexts ScanFilterRunIf(const arapi::ARQualifierStruct& runIf, const FieldRefSubject& subject);

}  // namespace veltrane
