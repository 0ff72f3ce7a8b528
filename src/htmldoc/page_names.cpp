#include "htmldoc/page_names.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace veltrane {
namespace {

struct KindNames {
  ObjectType type;
  std::string_view listPage;
  std::string_view objectPrefix;
  std::string_view formListWord;
};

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

std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// The length of the longest front of text not above limit bytes that ends at a letter boundary.
std::size_t FrontAtBoundary(std::string_view text, std::size_t limit) {
  std::size_t length = limit < text.size() ? limit : text.size();
  while (length > 0 && length < text.size() &&
         (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
    --length;
  }
  return length;
}

}  // namespace

std::string MakeSafeFileName(std::string_view name) {
  static constexpr std::string_view kUnsafe = "\\/:*?<>|\"";
  std::string safe(name);
  for (char& c : safe) {
    const std::size_t at = kUnsafe.find(c);
    if (at != std::string_view::npos) c = static_cast<char>('1' + at);
  }
  return safe;
}

std::string FitFileName(std::string_view fileName) {
  if (fileName.size() <= kMaxFileNameBytes) return std::string(fileName);
  const std::size_t dot = fileName.rfind('.');
  const std::string_view extension = dot != std::string_view::npos && fileName.size() - dot <= 16
                                         ? fileName.substr(dot)
                                         : std::string_view();
  char tag[16];
  std::snprintf(tag, sizeof tag, "~%08x", static_cast<unsigned>(Fnv1a(fileName)));
  const std::size_t room = kMaxFileNameBytes - extension.size() - 9;
  std::string fitted(fileName.substr(0, FrontAtBoundary(fileName, room)));
  fitted += tag;
  fitted += extension;
  return fitted;
}

std::string ListPageName(ObjectType objectType) {
  const KindNames* kind = NamesOf(objectType);
  return kind != nullptr ? std::string(kind->listPage) : std::string();
}

std::string ObjectPageName(ObjectType objectType, std::string_view name) {
  const KindNames* kind = NamesOf(objectType);
  if (kind == nullptr || kind->objectPrefix.empty()) return {};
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
  return base.empty() ? std::string() : FitFileName(base + ".html");
}

}  // namespace veltrane
