#pragma once
// The openers of the details windows: each fills a DetailsRequest with the caller's control
// record and the object's keys, then brings forward the open window with the same title or
// opens a new window of the kind's template for the request, which its document holds.

#include <string>

#include "arvocab/ar_types.h"
#include "details/details_request.h"

namespace veltrane {

/// Opens (or brings forward) the window the request names, of that kind.
void OpenDetails(DetailsKind kind, const DetailsRequest& request);

void OpenFormDetails(arapi::ARControlStruct control, const std::string& formName);
void OpenActiveLinkDetails(arapi::ARControlStruct control, const std::string& activeLinkName);
void OpenFilterDetails(arapi::ARControlStruct control, const std::string& filterName);
void OpenEscalationDetails(arapi::ARControlStruct control, const std::string& escalationName);
void OpenActiveLinkGuideDetails(arapi::ARControlStruct control, const std::string& guideName);
void OpenFilterGuideDetails(arapi::ARControlStruct control, const std::string& guideName);
void OpenApplicationDetails(arapi::ARControlStruct control, const std::string& applicationName);
void OpenPackingListDetails(arapi::ARControlStruct control, const std::string& packingListName);
void OpenWebServiceDetails(arapi::ARControlStruct control, const std::string& webServiceName);
void OpenImageDetails(arapi::ARControlStruct control, const std::string& imageName);

/// The field window of the field with that id (decimal text) on that form.
void OpenFieldDetails(arapi::ARControlStruct control, const std::string& fieldName,
                      const std::string& fieldIdText, const std::string& formName);

/// The menu window; the second key is kept in the request (the menu window does not read it).
void OpenMenuDetails(arapi::ARControlStruct control, const std::string& menuName,
                     const std::string& secondKey);

/// The message window of an action of an active link or filter (sourceKind "Active Link" or
/// "Filter"); an index below 1000 is in the If list, from 1000 in the Else list.
void OpenMessageDetails(arapi::ARControlStruct control, const std::string& workflowName,
                        const std::string& sourceKind, int actionIndex);

/// The notification window of an action of a filter or escalation ("Filter" or "Escalation").
void OpenNotificationDetails(arapi::ARControlStruct control, const std::string& workflowName,
                             const std::string& sourceKind, int actionIndex);

}  // namespace veltrane
