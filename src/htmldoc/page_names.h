#pragma once
// The names of the files of an HTML export: every page lies directly in the export folder, and
// links between pages are bare page names.

#include <string>
#include <string_view>

#include "common/object_type.h"
#include "exports/safe_file_name.h"

namespace veltrane {

/// The home page of a cross-reference export of forms or applications.
inline constexpr const char* kHomePage = "~Home.html";

/// The list page of a list export of the type ("~activelinks.html" ...); empty for a type
/// without one (forms, applications, images, messages, notifications, SQL results).
std::string ListPageName(ObjectType objectType);

/// The page of one object: the type's prefix ("al_", "filter_", "esc_", "alg_", "fg_", "app_",
/// "pl_", "ws_", "menu_", "form_"), the safe name and ".html", fitted; empty for a type without
/// object pages (fields have FieldPageName).
std::string ObjectPageName(ObjectType objectType, std::string_view name);

/// The page of a field: "fld_", the safe form name, "_", the safe field name and ".html", fitted.
std::string FieldPageName(std::string_view formName, std::string_view fieldName);

/// The base name of a form's list of one kind: "form_", the safe form name, "_" and the kind's
/// word ("activelinks", "filters", "escalations", "activelinkguides", "filterguides",
/// "webservices", "menus", "fields"); empty for a type without such lists. Its page is the base
/// name and ".html", fitted (FormListPageName).
std::string FormListBaseName(std::string_view formName, ObjectType objectType);
std::string FormListPageName(std::string_view formName, ObjectType objectType);

}  // namespace veltrane
