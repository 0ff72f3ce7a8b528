/*
 * Builds the file names of an export's pages from one table that gives each object type its list
 * page, its object page prefix and its word in a form's list names. Apart from FieldPageName, the
 * public functions look the type up there, and an empty cell and an absent row give the same
 * answer, an empty string.
 */
#include "htmldoc/page_names.h"

#include <array>

namespace veltrane {
namespace {

struct KindNames {
  ObjectType type;
  std::string_view listPage;
  std::string_view objectPrefix;
  std::string_view formListWord;
};

// The size is written out, so a new row needs the 11 raised with it.
constexpr std::array<KindNames, 11> kKinds = {{
    {ObjectType::Forms, "", "form_", ""},
    {ObjectType::ActiveLinks, "~activelinks.html", "al_", "activelinks"},
    {ObjectType::Filters, "~filters.html", "filter_", "filters"},
    {ObjectType::Escalations, "~escalations.html", "esc_", "escalations"},
    {ObjectType::ActiveLinkGuides, "~activelinkguides.html", "alg_", "activelinkguides"},
    {ObjectType::FilterGuides, "~filterguides.html", "fg_", "filterguides"},
    {ObjectType::Applications, "", "app_", ""},
    {ObjectType::PackingLists, "~packinglists.html", "pl_", ""},
    {ObjectType::WebServices, "~webservices.html", "ws_", "webservices"},
    {ObjectType::Menus, "~menus.html", "menu_", "menus"},
    {ObjectType::Fields, "~fields.html", "", "fields"},
}};

const KindNames* NamesOf(ObjectType objectType) {
  for (const KindNames& kind : kKinds) {
    if (kind.type == objectType) return &kind;
  }
  return nullptr;
}

}  // namespace

std::string ListPageName(ObjectType objectType) {
  const KindNames* kind = NamesOf(objectType);
  return kind != nullptr ? std::string(kind->listPage) : std::string();
}

std::string ObjectPageName(ObjectType objectType, std::string_view name) {
  const KindNames* kind = NamesOf(objectType);
  // Fields has a row but no prefix, so it stops here just as an unlisted type does.
  if (kind == nullptr || kind->objectPrefix.empty()) return {};
  // Fitting comes last so that it measures the whole name, prefix and extension included.
  return FitFileName(std::string(kind->objectPrefix) + MakeSafeFileName(name) + ".html");
}

std::string FieldPageName(std::string_view formName, std::string_view fieldName) {
  return FitFileName("fld_" + MakeSafeFileName(formName) + "_" + MakeSafeFileName(fieldName) +
                     ".html");
}

std::string FormListBaseName(std::string_view formName, ObjectType objectType) {
  const KindNames* kind = NamesOf(objectType);
  if (kind == nullptr || kind->formListWord.empty()) return {};
  return "form_" + MakeSafeFileName(formName) + "_" + std::string(kind->formListWord);
}

std::string FormListPageName(std::string_view formName, ObjectType objectType) {
  const std::string base = FormListBaseName(formName, objectType);
  // The base is tested before ".html" is added; otherwise a type without form lists would get a
  // page named just ".html".
  return base.empty() ? std::string() : FitFileName(base + ".html");
}

}  // namespace veltrane
