/*
 * Finds the places in Set Fields and Push Fields actions that name a given field, and returns them
 * as texts. The Set Fields scanners first reduce an action to its source form and qualification,
 * and test both against the subject; the Push Fields scanners take one target form and the joined
 * qualifications of all targets instead. A quoted mention counts only when the form it is read
 * against is the field's form. The foreign scanners return nothing when that form is another one,
 * and otherwise add a suffix to their places.
 */
#include "references/field_move_scanners.h"

#include "references/assignment_text.h"
#include "references/qualifier_text.h"
#include "references/set_fields_sources.h"

namespace veltrane {
namespace {

constexpr const char* kForeign = " - Foreign Workflow";

// currentForm is the form the action's workflow belongs to: the related scanners pass the field's
// form, the foreign one passes the other form.
SetFieldsSource SourceOf(const arapi::ARSetFieldsActionStruct& action,
                         const std::string& currentForm) {
  SetFieldsSource source;
  CheckFieldAssignments(action, currentForm, source);
  return source;
}

// The qualification places both related Set Fields scanners share.
void SetFieldsQualification(const SetFieldsSource& source, const FieldRefSubject& subject,
                            PlaceTexts& places) {
  // The two tests are independent, so a qualification with both kinds of mention gives the same
  // place twice.
  if (subject.DollarIn(source.qualification)) places.emplace_back("Set Fields (Qualification)");
  if (subject.IsFieldForm(source.sourceForm) && subject.QuotedIn(source.qualification)) {
    places.emplace_back("Set Fields (Qualification)");
  }
}

// Looks for the dollar mention only and knows nothing of the form the value comes from; callers
// for which that form matters must test it themselves.
bool ReadsField(const arapi::ARAssignStruct& assignment, const FieldRefSubject& subject) {
  return subject.DollarIn(AssignmentText(assignment));
}

// The qualifications of every target, as one text.
std::string PushQualifications(const arapi::ARPushFieldsActionStruct& action) {
  // Joining the texts means that a mention in several targets is still reported as one place.
  std::string text;
  for (const arapi::ARPushFieldsStruct& item : action.pushFieldsList) {
    RenderQualifier(&item.field.qualifier, text);
  }
  return text;
}

}  // namespace

// Setting and reading are looked for in separate loops, each ending at its first match. With the
// field's form as source, an action whose item 1 sets the field and whose item 3 reads it gives
// "Set Fields (Assignment)" twice.
PlaceTexts CheckSetFields(const arapi::ARSetFieldsActionStruct& action,
                          const FieldRefSubject& subject) {
  const SetFieldsSource source = SourceOf(action, subject.FormName());
  PlaceTexts places;
  SetFieldsQualification(source, subject, places);
  for (const arapi::ARFieldAssignStruct& item : action.fieldList) {
    if (subject.IsField(item.fieldId)) {
      places.emplace_back("Set Fields (Assignment)");
      break;
    }
  }
  if (subject.IsFieldForm(source.sourceForm)) {
    for (const arapi::ARFieldAssignStruct& item : action.fieldList) {
      if (ReadsField(item.assignment, subject)) {
        places.emplace_back("Set Fields (Assignment)");
        break;
      }
    }
  }
  return places;
}

PlaceTexts CheckFilterSetFields(const arapi::ARSetFieldsActionStruct& action,
                                const FieldRefSubject& subject) {
  const SetFieldsSource source = SourceOf(action, subject.FormName());
  PlaceTexts places;
  SetFieldsQualification(source, subject, places);
  const bool readsFieldForm = subject.IsFieldForm(source.sourceForm);
  for (const arapi::ARFieldAssignStruct& item : action.fieldList) {
    // One loop covers setting and reading, so the action that gives two assignment places in
    // CheckSetFields gives one here. The qualification can still give two.
    if (subject.IsField(item.fieldId) || (readsFieldForm && ReadsField(item.assignment, subject))) {
      places.emplace_back("Set Fields (Assignment)");
      break;
    }
  }
  return places;
}

PlaceTexts CheckForeignSetFields(const arapi::ARSetFieldsActionStruct& action,
                                 const FieldRefSubject& subject, const std::string& otherForm) {
  // The source is resolved from otherForm, not from the subject's form, because the action runs
  // there.
  const SetFieldsSource source = SourceOf(action, otherForm);
  if (!subject.IsFieldForm(source.sourceForm)) return {};
  PlaceTexts places;
  // Only the quoted mention is tested: a dollar mention in this qualification speaks of the other
  // form's window.
  if (subject.QuotedIn(source.qualification)) {
    places.push_back(std::string("Set Fields (Qualification)") + kForeign);
  }
  for (const arapi::ARFieldAssignStruct& item : action.fieldList) {
    if (ReadsField(item.assignment, subject)) {
      places.push_back(std::string("Set Fields (Assignment)") + kForeign);
      break;
    }
  }
  return places;
}

std::string PushTargetForm(const arapi::ARPushFieldsActionStruct& action) {
  // Calling back() on an empty list is undefined, hence the test. When the items name several
  // forms, the last one decides for all of them.
  return action.pushFieldsList.empty() ? std::string() : action.pushFieldsList.back().field.schema;
}

PlaceTexts CheckPushFields(const arapi::ARPushFieldsActionStruct& action,
                           const FieldRefSubject& subject) {
  const bool intoFieldForm = subject.IsFieldForm(PushTargetForm(action));
  const std::string qualifications = PushQualifications(action);
  PlaceTexts places;
  // Joined by "or", so both kinds of mention together still give one place, unlike in Set Fields.
  if (subject.DollarIn(qualifications) || (intoFieldForm && subject.QuotedIn(qualifications))) {
    places.emplace_back("Push Fields (Qualification)");
  }
  for (const arapi::ARPushFieldsStruct& item : action.pushFieldsList) {
    // An item sets the field only when its target is a field at all, so the tag is tested before
    // the id is compared.
    const bool setsField =
        intoFieldForm && item.field.tag == arapi::AR_FIELD && subject.IsField(item.field.fieldId);
    // The reading test does not depend on intoFieldForm: a value taken from the window's field
    // counts whatever form it is pushed into.
    if (setsField || ReadsField(item.assign, subject)) {
      places.emplace_back("Push Fields (Assignment)");
      break;
    }
  }
  return places;
}

PlaceTexts CheckForeignPushFields(const arapi::ARPushFieldsActionStruct& action,
                                  const FieldRefSubject& subject) {
  if (!subject.IsFieldForm(PushTargetForm(action))) return {};
  PlaceTexts places;
  if (subject.QuotedIn(PushQualifications(action))) {
    places.push_back(std::string("Push Fields (Qualification)") + kForeign);
  }
  // The pushed values are not looked at, since they are read on the other form; only the target
  // ids matter.
  for (const arapi::ARPushFieldsStruct& item : action.pushFieldsList) {
    if (subject.IsField(item.field.fieldId)) {
      places.push_back(std::string("Push Fields (Assignment)") + kForeign);
      break;
    }
  }
  return places;
}

}  // namespace veltrane
