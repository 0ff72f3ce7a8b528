/*
 * Turns a control record and an object's keys into a DetailsRequest and brings up the window for
 * it. The named openers all end in OpenDetails, which first looks for an open window by title and
 * otherwise opens a document from the kind's template. Nothing is read from the server here: the
 * view loads the object once its document holds the request.
 */
#include "details/ui/details_openers.h"

#include "common/ui/document_windows.h"
#include "details/ui/details_doc.h"
#include "details/ui/details_templates.h"

namespace veltrane {

// The title is the identity of a window, so requests for different objects must have different
// titles. When a window is found, the new request is dropped: that window is not reloaded and
// keeps the control record it was opened with. The template must be registered before a new window
// can be opened.
void OpenDetails(DetailsKind kind, const DetailsRequest& request) {
  if (ActivateOpenDocument(request.title)) return;
  OpenRequestDocument(DetailsTemplate(kind), request);
}

namespace {

// Passes one kind to both the request and the template, so the two cannot disagree.
void OpenNamed(DetailsKind kind, const arapi::ARControlStruct& control, const std::string& name) {
  OpenDetails(kind, NamedDetailsRequest(kind, control, name));
}

}  // namespace

void OpenFormDetails(arapi::ARControlStruct control, const std::string& formName) {
  OpenNamed(DetailsKind::Form, control, formName);
}

void OpenActiveLinkDetails(arapi::ARControlStruct control, const std::string& activeLinkName) {
  OpenNamed(DetailsKind::ActiveLink, control, activeLinkName);
}

void OpenFilterDetails(arapi::ARControlStruct control, const std::string& filterName) {
  OpenNamed(DetailsKind::Filter, control, filterName);
}

void OpenEscalationDetails(arapi::ARControlStruct control, const std::string& escalationName) {
  OpenNamed(DetailsKind::Escalation, control, escalationName);
}

void OpenActiveLinkGuideDetails(arapi::ARControlStruct control, const std::string& guideName) {
  OpenNamed(DetailsKind::ActiveLinkGuide, control, guideName);
}

void OpenFilterGuideDetails(arapi::ARControlStruct control, const std::string& guideName) {
  OpenNamed(DetailsKind::FilterGuide, control, guideName);
}

void OpenApplicationDetails(arapi::ARControlStruct control, const std::string& applicationName) {
  OpenNamed(DetailsKind::Application, control, applicationName);
}

void OpenPackingListDetails(arapi::ARControlStruct control, const std::string& packingListName) {
  OpenNamed(DetailsKind::PackingList, control, packingListName);
}

void OpenWebServiceDetails(arapi::ARControlStruct control, const std::string& webServiceName) {
  OpenNamed(DetailsKind::WebService, control, webServiceName);
}

void OpenImageDetails(arapi::ARControlStruct control, const std::string& imageName) {
  OpenNamed(DetailsKind::Image, control, imageName);
}

// A name alone does not lead to a field: the field window loads by form name and object key, so
// the request needs the id and the form as well.
void OpenFieldDetails(arapi::ARControlStruct control, const std::string& fieldName,
                      const std::string& fieldIdText, const std::string& formName) {
  OpenDetails(DetailsKind::Field, FieldDetailsRequest(control, fieldName, fieldIdText, formName));
}

void OpenMenuDetails(arapi::ARControlStruct control, const std::string& menuName,
                     const std::string& secondKey) {
  OpenDetails(DetailsKind::Menu,
              NamedDetailsRequest(DetailsKind::Menu, control, menuName, secondKey));
}

// The request carries the source kind and index because the view hands it whole to
// LoadActionDetails, which has no other way to learn which action is meant.
void OpenMessageDetails(arapi::ARControlStruct control, const std::string& workflowName,
                        const std::string& sourceKind, int actionIndex) {
  OpenDetails(DetailsKind::Message, ActionDetailsRequest(DetailsKind::Message, control,
                                                         workflowName, sourceKind, actionIndex));
}

// The kind is given twice, once for the template and once for the request; keep both the same.
void OpenNotificationDetails(arapi::ARControlStruct control, const std::string& workflowName,
                             const std::string& sourceKind, int actionIndex) {
  OpenDetails(DetailsKind::Notification,
              ActionDetailsRequest(DetailsKind::Notification, control, workflowName, sourceKind,
                                   actionIndex));
}

}  // namespace veltrane
