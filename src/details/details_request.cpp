/*
 * Builds the requests that tell a new details window which object to show and what its title says.
 * The three public builders start from RequestFor, which copies the control record and the object
 * name, then add their own keys and format a title ending in the server name. The kind goes only
 * into the title text, as the request has no field for it.
 */
#include "details/details_request.h"

#include <fmt/format.h>

#include <array>
#include <cstring>

namespace veltrane {
namespace {

// Indexed by the numeric value of DetailsKind, so the order must match the enum; a kind inserted
// there but not here would shift the later names.
constexpr std::array<const char*, kDetailsKindCount> kKindNames = {
    "Form",       "Active Link", "Active Link Guide", "Filter",      "Filter Guide",
    "Escalation", "Application", "Packing List",      "Web Service", "Field",
    "Menu",       "Message",     "Notification",      "Image",
};

DetailsRequest RequestFor(const arapi::ARControlStruct& control, const std::string& name) {
  DetailsRequest request;
  request.control = control;
  request.objectName = name;
  return request;
}

}  // namespace

const char* DetailsKindName(DetailsKind kind) { return kKindNames[static_cast<int>(kind)]; }

std::string ServerNameOf(const arapi::ARControlStruct& control) {
  // The length is bounded by the array, so a name that fills it without a NUL is not read past its
  // end.
  return std::string(control.server, strnlen(control.server, sizeof control.server));
}

int ActionNumber(int actionIndex) {
  // Both lists count from 1: 2 and 1002 both give 3, and only the raw index kept in the request
  // tells If from Else.
  return actionIndex >= 1000 ? actionIndex - 1000 + 1 : actionIndex + 1;
}

DetailsRequest NamedDetailsRequest(DetailsKind kind, const arapi::ARControlStruct& control,
                                   const std::string& name, const std::string& key) {
  DetailsRequest request = RequestFor(control, name);
  request.objectKey = key;
  request.title =
      fmt::format("{}: [{}] on [{}]", DetailsKindName(kind), name, ServerNameOf(control));
  return request;
}

DetailsRequest FieldDetailsRequest(const arapi::ARControlStruct& control,
                                   const std::string& fieldName, const std::string& fieldIdText,
                                   const std::string& formName) {
  DetailsRequest request = RequestFor(control, fieldName);
  request.objectKey = fieldIdText;
  request.formName = formName;
  request.title =
      fmt::format("Field: [{}] Form [{}] on [{}]", fieldName, formName, ServerNameOf(control));
  return request;
}

DetailsRequest ActionDetailsRequest(DetailsKind kind, const arapi::ARControlStruct& control,
                                    const std::string& objectName, const std::string& sourceKind,
                                    int actionIndex) {
  DetailsRequest request = RequestFor(control, objectName);
  request.sourceKind = sourceKind;
  request.actionIndex = actionIndex;
  request.title = fmt::format("{}: [{}] Action [{}] on [{}]", DetailsKindName(kind), objectName,
                              ActionNumber(actionIndex), ServerNameOf(control));
  return request;
}

}  // namespace veltrane
