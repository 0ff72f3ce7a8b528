/*
 * Reports where simple workflow actions name one field, with one function per kind of action.
 * Texts are searched for $id$ and stored ids are compared directly. Actions with a single possible
 * place go through IfFound; those with several append to one list, in the order in which the code
 * tests them.
 */
#include "references/simple_action_scanners.h"

namespace veltrane {
namespace {

// Turns a test result into a list of one place or none, so that single-place scanners share the
// return type of the others.
PlaceTexts IfFound(bool found, std::string place) {
  if (!found) return {};
  return {std::move(place)};
}

}  // namespace

PlaceTexts CheckRunProcess(const std::string& command, const FieldRefSubject& subject) {
  return IfFound(subject.DollarIn(command), "Run Process");
}

PlaceTexts CheckMessage(const arapi::ARMessageStruct& message, const FieldRefSubject& subject) {
  return IfFound(subject.DollarIn(message.messageText), "Message");
}

PlaceTexts CheckGoToAction(const arapi::ARGotoActionStruct& gotoAction,
                           const FieldRefSubject& subject) {
  return IfFound(
      gotoAction.tag == arapi::AR_GOTO_FIELD_XREF && subject.IsField(gotoAction.fieldIdOrValue),
      "Go To (Field with Execution Order)");
}

PlaceTexts CheckDirectSQL(const arapi::ARSQLStruct& sql, const FieldRefSubject& subject) {
  return IfFound(subject.DollarIn(sql.command), "Direct SQL Command");
}

PlaceTexts CheckDDE(const arapi::ARDDEStruct& dde, const FieldRefSubject& subject) {
  PlaceTexts places;
  // The order of this table is the order of the places returned, so reordering entries changes the
  // result.
  AppendDollarPlaces({{dde.command, "DDE Command"},
                      {dde.item, "DDE Item"},
                      {dde.pathToProgram, "DDE Path"},
                      {dde.serviceName, "DDE Service Name"},
                      {dde.topic, "DDE Topic"}},
                     subject, places);
  return places;
}

PlaceTexts CheckRunMacro(const arapi::ARActiveLinkMacroStruct& macro,
                         const FieldRefSubject& subject) {
  PlaceTexts places;
  for (const arapi::ARMacroParmStruct& parameter : macro.macroParms) {
    // Each matching parameter gives its own place, told apart by name; the loop does not stop at
    // the first hit.
    if (subject.DollarIn(parameter.value)) {
      places.push_back("Run Macro Paramater " + parameter.name);
    }
  }
  return places;
}

PlaceTexts CheckChangeField(const arapi::ARFieldCharacteristics& characteristics,
                            const FieldRefSubject& subject) {
  // Id 0 is ruled out before the comparison, so a record without a field id never counts as a
  // change.
  return IfFound(characteristics.fieldId != 0 && subject.IsField(characteristics.fieldId),
                 "Change Field");
}

PlaceTexts CheckNotify(const arapi::ARFilterActionNotify& notify, const FieldRefSubject& subject) {
  PlaceTexts places;
  // This member holds a field id rather than text, so it is compared and not searched for $id$.
  if (subject.IsField(notify.notifyMechanismXRef)) places.emplace_back("Notify (Reference Field)");
  AppendDollarPlaces({{notify.user, "Notify (User)"},
                      {notify.subjectText, "Notify (Subject)"},
                      {notify.notifyText, "Notify (Text)"}},
                     subject, places);
  for (const std::uint32_t id : notify.fieldIdList) {
    if (subject.IsField(id)) {
      places.emplace_back("Notify (Fields)");
      // One place stands for the whole list, however many entries match.
      break;
    }
  }
  // The mail settings are optional. Without them the places found so far are the full result, and
  // the dereference below relies on this return.
  if (!notify.notifyAdvanced) return places;
  const arapi::ARFilterActionNotifyAdvanced& mail = *notify.notifyAdvanced;
  AppendDollarPlaces({{mail.mailboxName, "Notify (Mailbox Name)"},
                      {mail.from, "Notify (from)"},
                      {mail.replyTo, "Notify (Reply To)"},
                      {mail.cc, "Notify (cc)"},
                      {mail.bcc, "Notify (bcc)"},
                      {mail.organization, "Notify (Organization)"},
                      {mail.headerTemplate, "Notify (Header Template)"},
                      {mail.contentTemplate, "Notify (Content Template)"},
                      {mail.footerTemplate, "Notify (Footer Template)"}},
                     subject, places);
  return places;
}

}  // namespace veltrane
