/*
 * Supplies the table that decides which lists a form page offers and how each is written. A row
 * ties a kind to its switch in HtmlSettings, its label and its writer, and the rows share one
 * function pointer type, so the form page can walk them in a single loop. Writers that take no
 * groups reach that type through WithoutGroups.
 */
#include "htmldoc/form_kind_lists.h"

#include "htmldoc/active_link_guide_pages.h"
#include "htmldoc/active_link_pages.h"
#include "htmldoc/field_pages.h"
#include "htmldoc/filter_guide_pages.h"
#include "htmldoc/filter_pages.h"
#include "htmldoc/menu_pages.h"
#include "htmldoc/web_service_pages.h"

namespace veltrane {
namespace {

// The kinds whose pages show no groups.
template <int (*Writer)(ExportFolder&, const std::string&, arapi::ARControlStruct,
                        const std::vector<std::string>&, std::size_t, const HtmlSettings&)>
int WithoutGroups(ExportFolder& folder, const std::string& listBaseName,
                  arapi::ARControlStruct control, const std::vector<std::string>& forms,
                  std::size_t formIndex, const HtmlSettings& settings,
                  const arapi::ARGroupInfoList&) {
  // The writer is a template argument and not a captured value, so each instance is a plain
  // function that converts to FormListWriter.
  return Writer(folder, listBaseName, control, forms, formIndex, settings);
}

}  // namespace

// The table is built on the first call and kept, so callers may hold references into it.
const std::vector<FormListKind>& FormListKinds() {
  static const std::vector<FormListKind> kinds = {
      {ObjectType::ActiveLinks, &HtmlSettings::activeLinks, "Active Links",
       WriteFormActiveLinksHTML},
      {ObjectType::Filters, &HtmlSettings::filters, "Filters", WithoutGroups<WriteFormFiltersHTML>},
      {ObjectType::Escalations, &HtmlSettings::escalations, "Escalations",
       WithoutGroups<WriteFormEscalationsHTML>},
      {ObjectType::ActiveLinkGuides, &HtmlSettings::activeLinkGuides, "Active Link Guides",
       WriteFormActiveLinkGuidesHTML},
      {ObjectType::FilterGuides, &HtmlSettings::filterGuides, "Filter Guides",
       WithoutGroups<WriteFormFilterGuidesHTML>},
      {ObjectType::WebServices, &HtmlSettings::webServices, "Web Services",
       WriteFormWebServicesHTML},
      {ObjectType::Menus, &HtmlSettings::menus, "Menus", WithoutGroups<WriteFormMenusHTML>},
      {ObjectType::Fields, &HtmlSettings::fields, "Fields", WriteFormFieldsHTML},
  };
  return kinds;
}

}  // namespace veltrane
