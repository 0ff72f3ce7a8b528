#pragma once
// The search bar's criteria menus, one per object type, and what each of their commands does
// to the criteria record of the current type.

#include "common/object_type.h"
#include "serverwindow/menu_items.h"
#include "serverwindow/search_criteria.h"

namespace veltrane {

/// The criteria menu of the object type (0 to 13); empty for SQL Results and any other type.
const MenuItems& CriteriaMenu(ObjectType objectType);

/// The resource number of the type's criteria menu (50109 ...); 0 for a type without one.
int CriteriaMenuNumber(ObjectType objectType);

/// Runs a criteria command for the current type: when the type's menu offers the command, sets
/// the record's criterion and, for list criteria, its description or list value, and returns
/// true (the search bar then lays itself out again). Returns false and changes nothing for a
/// command the type's menu does not offer.
bool ApplyCriterionCommand(int commandId, ObjectType objectType, SearchCriteria& record);

/// Every command id of the criteria menus, each once.
std::vector<int> AllCriterionCommands();

/// The longest name a criterion box can show ("Forms Containing Data").
std::string LongestCriterionName();

}  // namespace veltrane
