#pragma once
// The workflow pages of the form window: the active links, filters and escalations attached to
// the form and the guides the form owns.

#include <string>

#include "arvocab/ar_types.h"
#include "details/load_failures.h"
#include "details/page_list.h"

namespace veltrane {

/// The Active Links page: "Active Link", "Enabled" ("Yes"/"No"), "Order" per active link of the
/// form, captioned "%u - Active Links directly related to this form" with the number listed.
/// The active links are listed by one call and read by one get-several call.
PageList FormActiveLinksPage(arapi::ARControlStruct control, const std::string& formName,
                             LoadFailures& failures);

/// The Filters page: "Filter", "Enabled" ("Yes"/"No"), "Order" per filter of the form,
/// captioned "%u - Filters directly related to this form"; one list call and one get-several
/// call.
PageList FormFiltersPage(arapi::ARControlStruct control, const std::string& formName,
                         LoadFailures& failures);

/// The Escalations page: "Escalation", "Enabled" per escalation of the form (escalations have no
/// order), captioned "%u - Escalations directly related to this form".
PageList FormEscalationsPage(arapi::ARControlStruct control, const std::string& formName,
                             LoadFailures& failures);

/// The kind of guide a guide page lists.
enum class GuideKind { ActiveLinkGuide, FilterGuide };

/// The statement that lists the guides of the kind that the form owns, by name.
std::string FormGuidesStatement(GuideKind kind, const std::string& formName);

/// The Active Link Guides or Filter Guides page: one column "Active Link Guide" or "Filter
/// Guide", captioned "%u - Active Link Guides directly related to this form" (or Filter Guides).
PageList FormGuidesPage(arapi::ARControlStruct control, GuideKind kind, const std::string& formName,
                        LoadFailures& failures);

}  // namespace veltrane
