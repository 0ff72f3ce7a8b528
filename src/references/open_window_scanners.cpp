/*
 * Finds where an Open Window action names one field, seen from the form that runs the action or
 * from the form that the window opens. The side decides how each value pair is read: pair.fieldId
 * is a field of the window's form, while the assignment on open, or the target on close, concerns
 * the calling form. Qualifications are rendered with $id$ for the screen and 'id' for the form
 * opened, so both scanners can tell the sides apart.
 */
#include "references/open_window_scanners.h"

#include <string_view>

#include "references/assignment_text.h"
#include "references/qualifier_text.h"

namespace veltrane {
namespace {

using Pairs = std::vector<arapi::ARFieldAssignStruct>;

// Stops at the first pair that passes, so a list adds at most one place per call; an empty list
// gives false.
bool AnyPair(const Pairs& pairs, auto test) {
  for (const arapi::ARFieldAssignStruct& pair : pairs) {
    if (test(pair)) return true;
  }
  return false;
}

// Callers test this before they read assignment.field, which describes the value only for this
// assignment type.
bool IsFieldAssignment(const arapi::ARAssignStruct& assignment) {
  return assignment.assignType == arapi::AR_ASSIGN_TYPE_FIELD;
}

}  // namespace

PlaceTexts CheckOpenWindow(const arapi::AROpenDlgStruct& openWindow,
                           const FieldRefSubject& subject) {
  PlaceTexts places;
  AppendDollarPlaces({{openWindow.targetLocation, "Open Window (Target Location)"},
                      {openWindow.serverName, "Open Window (Runtime Server Value)"},
                      {openWindow.schemaName, "Open Window (Runtime Form Value)"},
                      {openWindow.vuiLabel, "Open Window (Runtime Form View Value)"},
                      {openWindow.msg.messageText, "Open Window (No Match Message)"}},
                     subject, places);
  const std::pair<std::string_view, const char*> reportKeys[] = {
      {"21=", "Open Window (Report Type)"},        {"27=", "Open Window (Entry IDs)"},
      {"28=", "Open Window (Query Override)"},     {"29=", "Open Window (Report Operation)"},
      {"31=", "Open Window (Character Encoding)"}, {"\n", "Open Window (Report Destination)"},
  };
  for (const auto& [key, place] : reportKeys) {
    // The keys are tested independently, so one report string can yield several of these places.
    if (subject.KeyedIn(openWindow.reportString, key)) places.emplace_back(place);
  }

  constexpr const char* kOpen = "Open Window (On Dialog Open Action)";
  constexpr const char* kClose = "Open Window (On Dialog Close Action)";
  const Pairs& onOpen = openWindow.inputValueFieldPairs;
  const Pairs& onClose = openWindow.outputValueFieldPairs;
  // On open a value read from the field goes to the window; on close the field gets a value
  // read from the window.
  const bool openHit = AnyPair(onOpen, [&](const arapi::ARFieldAssignStruct& pair) {
    // The value's source counts here, not its target: a pair that sets window field 7 from field 8
    // is a hit for field 8.
    return IsFieldAssignment(pair.assignment) && subject.IsField(pair.assignment.field.fieldId);
  });
  if (openHit) places.emplace_back(kOpen);
  const bool closeHit = AnyPair(onClose, [&](const arapi::ARFieldAssignStruct& pair) {
    return IsFieldAssignment(pair.assignment) && subject.IsField(pair.fieldId);
  });
  if (closeHit) places.emplace_back(kClose);
  // A window of the field's own form also names the field as the window's field.
  if (subject.IsFieldForm(openWindow.schemaName)) {
    const auto ownId = [&](const arapi::ARFieldAssignStruct& pair) {
      return subject.IsField(pair.fieldId);
    };
    // The openHit and closeHit tests keep a place from being listed twice when a pair names the
    // field on both sides.
    if (!openHit && AnyPair(onOpen, ownId)) places.emplace_back(kOpen);
    if (!closeHit && AnyPair(onClose, ownId)) places.emplace_back(kClose);
  }

  const std::string qualification = RenderedQualifier(openWindow.query);
  // $id$ is the calling screen's field and counts for whatever form is opened; 'id' counts only
  // when the window shows the field's own form.
  if (subject.DollarIn(qualification) ||
      (subject.IsFieldForm(openWindow.schemaName) && subject.QuotedIn(qualification))) {
    places.emplace_back("Open Window (Qualification)");
  }
  return places;
}

PlaceTexts CheckForeignOpenWindow(const arapi::AROpenDlgStruct& openWindow,
                                  const FieldRefSubject& subject) {
  // Everything below reads ids as fields of the opened form, so another form ends the scan with no
  // places.
  if (!subject.IsFieldForm(openWindow.schemaName)) return {};
  PlaceTexts places;
  if (AnyPair(openWindow.inputValueFieldPairs, [&](const arapi::ARFieldAssignStruct& pair) {
        return subject.IsField(pair.fieldId);
      })) {
    places.emplace_back("Open Window (On Dialog Open Action) - Foreign Workflow");
  }
  if (AnyPair(openWindow.outputValueFieldPairs, [&](const arapi::ARFieldAssignStruct& pair) {
        // The text is searched rather than the type tested, so a field used inside a larger
        // expression can count too.
        return subject.DollarIn(AssignmentText(pair.assignment));
      })) {
    places.emplace_back("Open Window (On Dialog Close Action) - Foreign Workflow");
  }
  // Only 'id' is looked for, since $id$ here would be a field of the other form's screen.
  if (subject.QuotedIn(RenderedQualifier(openWindow.query))) {
    places.emplace_back("Open Window (Qualification) - Foreign Workflow");
  }
  return places;
}

}  // namespace veltrane
