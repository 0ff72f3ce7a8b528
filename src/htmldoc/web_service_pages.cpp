/*
 * Supplies the web service side of two exports: the list of named web services and the list of
 * those that belong to one form. Each entry point gives a shared writer, WriteListExport or
 * WriteFormList, the page texts and a callback that fetches the objects through FetchWebServices.
 * WebServiceObjects tells the shared container code the type, the heading and the rows particular
 * to web services.
 */
#include "htmldoc/web_service_pages.h"

#include "htmldoc/container_objects.h"
#include "htmldoc/page_names.h"

namespace veltrane {
namespace {

// The web services that one get-several call returned.
class WebServiceObjects final : public ContainerObjects {
 public:
  WebServiceObjects(const arapi::ARControlStruct& control, const arapi::ARGroupInfoList& groups)
      : ContainerObjects(control, groups,
                         {arapi::AR_CONTAINER_WEB_SERVICE, "Web Service Attributes", {}, true}) {}

 protected:
  std::string KindRows(std::size_t at, const PageLinks& links) const override {
    return OwnerRows(at, [&](const std::string& form) {
      // The owning form's name becomes its page name first, since links are asked for by page.
      return links.PageIfThere(ObjectPageName(ObjectType::Forms, form));
    });
  }
};

// Callers select in one of two ways: by names with a null owner, or by a pointer to the owning
// form's name with an empty names list.
FetchedObjects FetchWebServices(const arapi::ARControlStruct& control,
                                const arapi::ARGroupInfoList& groups,
                                const std::vector<std::string>& names, const std::string* owner) {
  return FetchContainers(std::make_unique<WebServiceObjects>(control, groups), names, owner);
}

}  // namespace

const KindPageTexts& WebServicePageTexts() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const KindPageTexts texts{ObjectType::WebServices,
                                   "Web Service List",
                                   "Object Type: Web Services",
                                   "Object Type: Web Service",
                                   {"Name", "Modified", "Modified By"},
                                   "Web Services",
                                   "web service"};
  return texts;
}

int WriteWebServicesHTML(ExportFolder& folder, arapi::ARControlStruct control,
                         const std::vector<std::string>& names, const HtmlSettings& settings,
                         const arapi::ARGroupInfoList& groups) {
  // No names means no server call and no page.
  if (names.empty()) return 0;
  return WriteListExport(
      folder, WebServicePageTexts(),
      [&] { return FetchWebServices(control, groups, names, nullptr); },
      static_cast<int>(names.size()), settings, control.server);
}

int WriteFormWebServicesHTML(ExportFolder& folder, const std::string& listBaseName,
                             arapi::ARControlStruct control, const std::vector<std::string>& forms,
                             std::size_t formIndex, const HtmlSettings& settings,
                             const arapi::ARGroupInfoList& groups) {
  // Must come before the callback takes the address of forms[formIndex]; with three forms, index 3
  // returns 0 here.
  if (formIndex >= forms.size()) return 0;
  return WriteFormList(
      folder, listBaseName, WebServicePageTexts(),
      [&] { return FetchWebServices(control, groups, {}, &forms[formIndex]); },
      PageLinks{true, &forms, settings.fields, &folder, 0, formIndex}, settings, control.server);
}

}  // namespace veltrane
