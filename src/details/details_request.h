#pragma once
// The request that an opener fills for a details window (or the data browser): it is handed to
// the new window's document, from which the window reads it while it is being built.

#include <string>

#include "arvocab/ar_types.h"

namespace veltrane {

/// The details windows in the order the application keeps their templates.
enum class DetailsKind {
  Form,
  ActiveLink,
  ActiveLinkGuide,
  Filter,
  FilterGuide,
  Escalation,
  Application,
  PackingList,
  WebService,
  Field,
  Menu,
  Message,
  Notification,
  Image,
};
inline constexpr int kDetailsKindCount = 14;

struct DetailsRequest {
  arapi::ARControlStruct control;  ///< a copy of the asking window's control record
  std::string objectName;          ///< the object's name (the workflow object for messages)
  std::string objectKey;   ///< the field id in decimal, or the second key of menus and forms
  std::string formName;    ///< the field's form
  std::string sourceKind;  ///< "Active Link", "Filter" or "Escalation"
  std::string title;       ///< the window title the opener formatted
  int actionIndex = 0;     ///< below 1000 the If list, from 1000 the Else list
};

/// The kind's name as titles and templates use it ("Active Link", "Web Service", ...).
const char* DetailsKindName(DetailsKind kind);

/// The server name of a control record (its text up to the first NUL, at most 64 characters).
std::string ServerNameOf(const arapi::ARControlStruct& control);

/// The number a message or notification title gives an action: its place in its own list,
/// counted from 1. An index of 1000 or more is in the Else list (1000 shows 1, 1001 shows 2),
/// a smaller one in the If list (0 shows 1, 999 shows 1000).
int ActionNumber(int actionIndex);

/// The request of a window keyed by the object's name alone, titled "<Kind>: [name] on [server]"
/// (every kind but Field, Message and Notification; a menu's second key is set apart).
DetailsRequest NamedDetailsRequest(DetailsKind kind, const arapi::ARControlStruct& control,
                                   const std::string& name, const std::string& key = {});

/// The request of a field window: "Field: [field] Form [form] on [server]".
DetailsRequest FieldDetailsRequest(const arapi::ARControlStruct& control,
                                   const std::string& fieldName, const std::string& fieldIdText,
                                   const std::string& formName);

/// The request of a message or notification window (kind Message or Notification):
/// "Message: [workflow object] Action [number] on [server]".
DetailsRequest ActionDetailsRequest(DetailsKind kind, const arapi::ARControlStruct& control,
                                    const std::string& objectName, const std::string& sourceKind,
                                    int actionIndex);

}  // namespace veltrane
