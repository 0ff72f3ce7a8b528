/*
 * Turns a row of a result list into the request for a window, without opening it. The object type
 * is first tried against the kinds that column 0 alone identifies; the remaining types pick
 * further columns or the row's item data. The list is only read, and a missing value tells the
 * caller that there is nothing to open.
 */
#include "serverwindow/result_row_details.h"

#include <array>

#include "serverwindow/object_types.h"

namespace veltrane {
namespace {

// The kinds of the windows keyed by column 0 alone, by object type (none: -1).
std::optional<DetailsKind> NamedKind(ObjectType objectType) {
  using enum DetailsKind;
  switch (objectType) {
    case ObjectType::Forms:
      return Form;
    case ObjectType::ActiveLinks:
      return ActiveLink;
    case ObjectType::Filters:
      return Filter;
    case ObjectType::Escalations:
      return Escalation;
    case ObjectType::ActiveLinkGuides:
      return ActiveLinkGuide;
    case ObjectType::FilterGuides:
      return FilterGuide;
    case ObjectType::Applications:
      return Application;
    case ObjectType::PackingLists:
      return PackingList;
    case ObjectType::WebServices:
      return WebService;
    case ObjectType::Images:
      return Image;
    default:
      // No value here does not yet mean no window: DetailsForResultRow goes on to its own switch
      // for Menus, Fields, Messages and Notifications.
      return std::nullopt;
  }
}

}  // namespace

std::optional<RowDetails> DetailsForResultRow(ObjectType objectType, const ListModel& list, int row,
                                              const arapi::ARControlStruct& control) {
  // Must stay ahead of the cell and item data reads below, which use the row without another
  // check.
  if (row < 0 || row >= list.RowCount()) return std::nullopt;
  auto cell = [&](int column) { return std::string(list.CellText(row, column)); };
  if (const auto kind = NamedKind(objectType)) {
    return RowDetails{*kind, NamedDetailsRequest(*kind, control, cell(0))};
  }
  switch (objectType) {
    case ObjectType::Menus:
      return RowDetails{DetailsKind::Menu,
                        NamedDetailsRequest(DetailsKind::Menu, control, cell(0), cell(1))};
    case ObjectType::Fields:
      return RowDetails{DetailsKind::Field,
                        FieldDetailsRequest(control, cell(0), cell(1), cell(7))};
    case ObjectType::Messages:
    case ObjectType::Notifications: {
      const DetailsKind kind =
          objectType == ObjectType::Messages ? DetailsKind::Message : DetailsKind::Notification;
      // The index is not in a visible column, so whatever fills the list has to put it in the item
      // data of the row.
      const int actionIndex = static_cast<int>(list.ItemData(row));
      // Column 1, the workflow object's name, goes in before column 0, its type; swapping them
      // would still compile, as both are strings.
      return RowDetails{kind, ActionDetailsRequest(kind, control, cell(1), cell(0), actionIndex)};
    }
    default:
      return std::nullopt;
  }
}

std::optional<DetailsRequest> BrowseDataRequest(const ListModel& forms,
                                                const arapi::ARControlStruct& control) {
  const std::vector<int> selected = forms.SelectedRows();
  // Also protects the back() calls below, which need at least one selected row.
  if (selected.empty()) return std::nullopt;
  DetailsRequest request;
  request.control = control;
  request.objectName = forms.CellText(selected.back(), 0);
  request.objectKey = forms.CellText(selected.back(), 1);
  // Built last because it reads the name and control already placed in the request: form "Sample"
  // on server "alpha" gives "Browse Data for Form: [Sample] on [alpha]".
  request.title = "Browse Data for Form: [" + request.objectName + "] on [" +
                  ServerNameOf(request.control) + "]";
  return request;
}

}  // namespace veltrane
