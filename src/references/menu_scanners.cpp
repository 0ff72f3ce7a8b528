/*
 * Tests a menu's stored ids and rendered qualification against one field and collects a place for
 * each kind of mention.
 */
#include "references/menu_scanners.h"

#include <algorithm>

#include "references/qualifier_text.h"

namespace veltrane {

PlaceTexts CheckMenu(const arapi::ARCharMenuStruct& menu, bool shownOnFieldForm,
                     const FieldRefSubject& subject) {
  PlaceTexts places;
  if (menu.menuType == arapi::AR_CHAR_MENU_QUERY) {
    const arapi::ARCharMenuQueryStruct& query = menu.menuQuery;
    if (subject.IsFieldForm(query.schema)) {
      // An 'id' belongs to the form searched, so it counts only when that form is the field's.
      if (subject.QuotedIn(RenderedQualifier(query.qualifier)))
        places.emplace_back("Qualification");
      const auto isField = [&](std::uint32_t id) { return subject.IsField(id); };
      if (std::any_of(query.labelField.begin(), query.labelField.end(), isField)) {
        places.emplace_back("Label Field");
      }
      if (subject.IsField(query.valueField)) places.emplace_back("Value Field");
    }
    // Independent of the form searched: for '8' = $8$ with both forms the field's, field 8 yields
    // both qualification places.
    if (shownOnFieldForm && subject.DollarIn(RenderedQualifier(query.qualifier))) {
      places.emplace_back("Qualification (Current Screen)");
    }
  }
  if (menu.menuType == arapi::AR_CHAR_MENU_SQL && shownOnFieldForm &&
      subject.DollarIn(menu.menuSQL.sqlCommand)) {
    places.emplace_back("SQL Command");
  }
  return places;
}

}  // namespace veltrane
