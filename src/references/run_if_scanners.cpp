/*
 * Checks an active link's trigger fields by id and a Run If by searching its text, with the active
 * link scan reusing the filter scan.
 */
#include "references/run_if_scanners.h"

#include "references/qualifier_text.h"

namespace veltrane {

PlaceTexts ScanActiveLinkRunIf(std::uint32_t controlField, std::uint32_t focusField,
                               const arapi::ARQualifierStruct& runIf,
                               const FieldRefSubject& subject) {
  PlaceTexts places;
  if (subject.IsField(controlField)) places.emplace_back("Trigger: Control Field");
  if (subject.IsField(focusField)) places.emplace_back("Trigger: Focus Field");
  for (std::string& place : ScanFilterRunIf(runIf, subject)) places.push_back(std::move(place));
  return places;
}

PlaceTexts ScanFilterRunIf(const arapi::ARQualifierStruct& runIf, const FieldRefSubject& subject) {
  // WrittenQualifier gives screen fields as 'id' too, so one quoted search covers both;
  // RenderedQualifier would hide them behind $id$.
  if (!subject.QuotedIn(WrittenQualifier(runIf))) return {};
  return {"Runif"};
}

}  // namespace veltrane
