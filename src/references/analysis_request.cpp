/*
 * Turns a command on a result list into the request an analysis window is opened with, and writes
 * the title of that window from the same request. AnalysisTemplateOf decides which commands count,
 * and ResultRowRequest relies on its null answer to refuse the rest. Each command fills only its
 * own subject fields, so a title function must be given a request made for its kind of window;
 * otherwise the name in the title is empty.
 */
#include "references/analysis_request.h"

#include <fmt/format.h>

#include <cstring>

#include "common/list/list_model.h"
#include "details/details_request.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

std::string UserNameOf(const arapi::ARControlStruct& control) {
  // The length is bounded by the array size, so a name that fills the whole array without a
  // terminating zero is still read only to its end.
  return std::string(control.user, strnlen(control.user, sizeof control.user));
}

}  // namespace

const char* AnalysisTemplateOf(int commandId) {
  switch (commandId) {
    case ids::kWorkflow:
      return kRelatedWorkflowTemplate;
    case ids::kRelatedFields:
      return kMenuFieldsTemplate;
    case ids::kFormReferences:
      return kFormReferencesTemplate;
    case ids::kDirectlyRelated:
      return kFormDirectlyRelatedTemplate;
    case ids::kFieldReferences:
      return kFieldReferencesTemplate;
    default:
      return nullptr;
  }
}

std::optional<AnalysisRequest> ResultRowRequest(int commandId, ObjectType objectType,
                                                const ListModel& list,
                                                const arapi::ARControlStruct& control) {
  const std::vector<int> selected = list.SelectedRows();
  // The empty test protects back() below, and the template test leaves only five commands for the
  // switch.
  if (selected.empty() || AnalysisTemplateOf(commandId) == nullptr) return std::nullopt;
  // With a selection returned as {2, 5}, row 5 is the one used.
  const int row = selected.back();
  const std::string name(list.CellText(row, 0));
  AnalysisRequest request;
  request.control = control;
  switch (commandId) {
    case ids::kFieldReferences:
      request.fieldName = name;
      request.fieldIdText = list.CellText(row, 1);
      // The column numbers follow the layout of the fields list, so moving a column there means
      // changing them here.
      request.fieldForm = list.CellText(row, 7);
      break;
    case ids::kWorkflow:
      request.objectType = objectType;
      request.guideName = name;
      break;
    case ids::kRelatedFields:
      request.menuName = name;
      break;
    // Only the two form commands, References and Directly Related, can get here.
    default:
      request.formName = name;
      break;
  }
  return request;
}

std::string DirectlyRelatedTitle(const AnalysisRequest& request) {
  return fmt::format("Directly Related - {}  [{}] on [{}]", request.formName,
                     UserNameOf(request.control), ServerNameOf(request.control));
}

std::string FormReferencesTitle(const AnalysisRequest& request) {
  return fmt::format("Indirectly Related - {}  [{}] on [{}]", request.formName,
                     UserNameOf(request.control), ServerNameOf(request.control));
}

std::string MenuFieldsTitle(const AnalysisRequest& request) {
  return fmt::format("Fields Related to Menu [{}] on [{}]", request.menuName,
                     ServerNameOf(request.control));
}

std::string RelatedWorkflowTitle(const AnalysisRequest& request) {
  // Only FilterGuides takes this branch; every other type gets the active link wording.
  if (IsFilterGuideRequest(request)) {
    return fmt::format("Filters attached to Filter Guide [{}] on [{}]", request.guideName,
                       ServerNameOf(request.control));
  }
  return fmt::format("Active Links attached to Active Link Guide [{}] on [{}]", request.guideName,
                     ServerNameOf(request.control));
}

}  // namespace veltrane
