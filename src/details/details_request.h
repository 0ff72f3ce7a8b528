#pragma once
// The request block that an opener fills just before it asks for a details window (or the data
// browser); the new window reads it while it is being built.

#include <string>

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
  std::string objectName;  ///< the object's name (the workflow object for messages)
  std::string objectKey;   ///< the field id in decimal, or the second key of menus and forms
  std::string formName;    ///< the field's form
  std::string sourceKind;  ///< "Active Link", "Filter" or "Escalation"
  std::string title;       ///< the window title the opener formatted
  int actionIndex = 0;     ///< below 1000 the If list, from 1000 the Else list
};

}  // namespace veltrane
