#pragma once
// Type-ahead for a report list: letters typed in quick succession select the first row whose
// first column starts with them (see TypeAhead). The toolkit's list on GTK searches only from a
// row that has the focus, and stops at a blank, so a list just opened does not follow the keys.

class wxListCtrl;

namespace veltrane {

/// Lets typing move the selection of list to the first row that starts with what was typed.
void EnableTypeAhead(wxListCtrl* list);

}  // namespace veltrane
