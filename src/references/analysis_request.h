#pragma once
// What an analysis window is opened for: the command that opens it fills a request with the
// server window's control record and the subject read from the list row, and the new window's
// document keeps it for the window's life.

#include <optional>
#include <string>

#include "arvocab/ar_types.h"
#include "common/object_type.h"

namespace veltrane {

class ListModel;

/// The names of the analysis templates, as they are registered.
inline constexpr const char* kFieldReferencesTemplate = "Field References";
inline constexpr const char* kRelatedWorkflowTemplate = "Related Workflow";
inline constexpr const char* kMenuFieldsTemplate = "Menu Fields";
inline constexpr const char* kFormReferencesTemplate = "Form References";
inline constexpr const char* kFormDirectlyRelatedTemplate = "Form Directly Related";

struct AnalysisRequest {
  /// The list the Workflow command came from: FilterGuides for a filter guide, anything else
  /// for an active link guide (packing lists and web services included).
  ObjectType objectType = ObjectType::ActiveLinkGuides;
  arapi::ARControlStruct control{};
  std::string fieldForm;  ///< the form that owns the field (Field References)
  std::string fieldName;
  std::string fieldIdText;  ///< the field id in decimal
  std::string guideName;
  std::string menuName;
  std::string formName;
};

/// The template of the window a result-list command opens ("Workflow", "Related Fields",
/// "References" of forms and of fields, "Directly Related"); null for any other command.
const char* AnalysisTemplateOf(int commandId);

/// The request such a command opens its window with: the control record and the texts of the
/// last selected row of the list of that type (the guide, menu or form name in column 0; for
/// "Workflow" the type too; for the fields list's "References" the field in column 0, its id
/// in column 1 and its form in column 7). No value when no row is selected or the command opens no
/// analysis window.
std::optional<AnalysisRequest> ResultRowRequest(int commandId, ObjectType objectType,
                                                const ListModel& list,
                                                const arapi::ARControlStruct& control);

/// "Directly Related - form  [user] on [server]" (two blanks before the first "[").
std::string DirectlyRelatedTitle(const AnalysisRequest& request);
/// "Indirectly Related - form  [user] on [server]".
std::string FormReferencesTitle(const AnalysisRequest& request);
/// "Fields Related to Menu [menu] on [server]".
std::string MenuFieldsTitle(const AnalysisRequest& request);
/// "Filters attached to Filter Guide [guide] on [server]" for a filter guide, else "Active
/// Links attached to Active Link Guide [guide] on [server]".
std::string RelatedWorkflowTitle(const AnalysisRequest& request);

/// Whether the request's guide is a filter guide (the Workflow command came from that list).
inline bool IsFilterGuideRequest(const AnalysisRequest& request) {
  return request.objectType == ObjectType::FilterGuides;
}

}  // namespace veltrane
