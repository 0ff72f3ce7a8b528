/*
 * Exports selected packing lists by handing the shared list writer a fetch of container objects
 * restricted to the packing list type.
 */
#include "htmldoc/packing_list_pages.h"

#include "htmldoc/container_objects.h"

namespace veltrane {
namespace {

// Packing list pages show no permissions, so the container objects get an empty group list.
const arapi::ARGroupInfoList kNoGroups{};

}  // namespace

const KindPageTexts& PackingListPageTexts() {
  static const KindPageTexts texts{ObjectType::PackingLists,
                                   "Packing List List",
                                   "Object Type: Packing Lists",
                                   "Object Type: Packing List",
                                   {"Name", "Modified", "Modified By"},
                                   "Packing Lists",
                                   "packing list"};
  return texts;
}

int WritePackingListsHTML(ExportFolder& folder, arapi::ARControlStruct control,
                          const std::vector<std::string>& names, const HtmlSettings& settings) {
  if (names.empty()) return 0;
  // Runs only when the folder lacks the list page, and always before WriteListExport returns, so
  // the captured references stay valid.
  const auto fetch = [&] {
    return FetchContainers(
        std::make_unique<ContainerObjects>(
            control, kNoGroups,
            ContainerKind{arapi::AR_CONTAINER_PACKING_LIST, "Packing List Attributes", {}, false}),
        names, nullptr);
  };
  return WriteListExport(folder, PackingListPageTexts(), fetch, static_cast<int>(names.size()),
                         settings, control.server);
}

}  // namespace veltrane
