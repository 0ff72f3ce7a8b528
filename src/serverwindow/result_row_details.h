#pragma once
// Which details window a row of a result list opens, with the request its opener fills: the
// name in column 0 for most kinds; a field's id (column 1) and form (column 7); a menu's second
// column; a message's or notification's workflow object (column 1), its kind (column 0) and the
// action index in the row's item data.

#include <optional>

#include "arvocab/ar_types.h"
#include "common/list/list_model.h"
#include "common/object_type.h"
#include "details/details_request.h"

namespace veltrane {

/// A details window to open: its kind and the request for it.
struct RowDetails {
  DetailsKind kind;
  DetailsRequest request;
};

/// The details window of row of the type's list (types 0 to 13) on the connection's control
/// record; none for the SQL results or any other type, and for a row the list does not have.
std::optional<RowDetails> DetailsForResultRow(ObjectType objectType, const ListModel& list, int row,
                                              const arapi::ARControlStruct& control);

/// The request of the data browser for the last selected row of the Forms list: the form's
/// name (column 0) and id (column 1), titled "Browse Data for Form: [name] on [server]"; none
/// when no row is selected.
std::optional<DetailsRequest> BrowseDataRequest(const ListModel& forms,
                                                const arapi::ARControlStruct& control);

}  // namespace veltrane
