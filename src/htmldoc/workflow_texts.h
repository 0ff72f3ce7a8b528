#pragma once
// The short texts the object pages show for parts of a definition: the groups that may see an
// object, the numbered actions of an active link, filter or escalation, and the name of a field
// that a definition names by its id.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "arvocab/ar_actions.h"
#include "arvocab/ar_types.h"
#include "htmldoc/html_text.h"
#include "loaders/group_list_cache.h"

namespace veltrane {

/// GroupPermissionsText with " (Visible)" and " (Hidden)", as objects show their groups.
std::string PermissionsText(const arapi::ARPermissionList& permissions,
                            const arapi::ARGroupInfoList& groups);

/// For each id in list order and each group of that id: the group's name, joined by "; ".
std::string GroupNamesText(const arapi::ARInternalIdList& groupIds,
                           const arapi::ARGroupInfoList& groups);

/// "1) Run Macro", "2) Set Fields" ...: one line per action of a type with a line (1 to 18),
/// numbered by the action's place in the list (an action without a line uses up its number),
/// joined by line breaks; empty for an empty list.
HtmlMarkup ActiveLinkActionsText(const arapi::ARActiveLinkActionList& actions);

/// The same for the action types of a filter or an escalation (1 "Notify" to 12 "Service").
HtmlMarkup FilterActionsText(std::span<const std::uint32_t> actionTypes);

/// The name of field fieldId of the form, read by SQL (the form's id, then the field); empty
/// when the form name is empty, the form or the field is not found, or a statement fails.
std::string GetFieldName(std::int32_t fieldId, const std::string& formName,
                         arapi::ARControlStruct control, arapi::ARStatusList status);

}  // namespace veltrane
