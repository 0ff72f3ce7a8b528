#pragma once
// The field reference scanners of the actions whose content is plain text or plain field ids:
// Run Process, Message, Go To, Direct SQL, DDE, Run Macro and Change Field of active links (the
// first four serve filters and escalations too), and Notify of filters and escalations. Each reads
// one action record and returns the places where it names the field; a text names it by $id$, a
// field id by being the id.

#include <string>

#include "arvocab/ar_actions.h"
#include "arvocab/ar_filter_definitions.h"
#include "references/field_ref_subject.h"

namespace veltrane {

/// "Run Process" when the command line holds $id$.
PlaceTexts CheckRunProcess(const std::string& command, const FieldRefSubject& subject);

/// "Message" when the message text holds $id$.
PlaceTexts CheckMessage(const arapi::ARMessageStruct& message, const FieldRefSubject& subject);

/// "Go To (Field with Execution Order)" when the execution order is read from the field.
PlaceTexts CheckGoToAction(const arapi::ARGotoActionStruct& gotoAction,
                           const FieldRefSubject& subject);

/// "Direct SQL Command" when the SQL command holds $id$.
PlaceTexts CheckDirectSQL(const arapi::ARSQLStruct& sql, const FieldRefSubject& subject);

/// One place per DDE text holding $id$, in this order: "DDE Command", "DDE Item", "DDE Path",
/// "DDE Service Name", "DDE Topic".
PlaceTexts CheckDDE(const arapi::ARDDEStruct& dde, const FieldRefSubject& subject);

/// "Run Macro Paramater <name>" for each parameter whose value holds $id$, in their order.
PlaceTexts CheckRunMacro(const arapi::ARActiveLinkMacroStruct& macro,
                         const FieldRefSubject& subject);

/// "Change Field" when the action changes the field.
PlaceTexts CheckChangeField(const arapi::ARFieldCharacteristics& characteristics,
                            const FieldRefSubject& subject);

/// The places of a filter's or an escalation's Notify that name the field, in this order:
/// "Notify (Reference Field)", "(User)", "(Subject)", "(Text)", "(Fields)", and of its mail
/// settings "(Mailbox Name)", "(from)", "(Reply To)", "(cc)", "(bcc)", "(Organization)",
/// "(Header Template)", "(Content Template)", "(Footer Template)".
PlaceTexts CheckNotify(const arapi::ARFilterActionNotify& notify, const FieldRefSubject& subject);

}  // namespace veltrane
