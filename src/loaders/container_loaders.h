#pragma once
// The searches of the five container kinds of a server window (active link guides, filter
// guides, applications, packing lists and web services): one loader per kind and criterion,
// each running its statement through the loader skeleton into its kind's list. Their rows are
// CForm records with the container meaning of the ten texts (ContainerText).

#include <cstdint>
#include <string>

#include "common/object_type.h"
#include "loaders/form_loaders.h"
#include "loaders/loader_skeleton.h"

namespace veltrane {

struct ContainerKind;

/// The texts of a container in a CForm record (the first and the tenth are unused).
namespace ContainerText {
inline constexpr int Name = 1;
inline constexpr int Label = 2;
inline constexpr int Description = 3;
inline constexpr int Permissions = 4;  ///< costly: only while the kind's column shows
inline constexpr int HelpText = 5;
inline constexpr int Modified = 6;
inline constexpr int ModifiedBy = 7;
inline constexpr int OwningForm = 8;  ///< guides only, while the list's column 2 shows
}  // namespace ContainerText

/// The record as a row of the kind's list: active link guides name, label, owning form,
/// modified, modified by, description, permissions, help text; filter guides the same without
/// permissions; the others name, label, modified, modified by, description, permissions, help
/// text. The texts are swapped into the row's cells, whose room then serves the record.
void ContainerListRow(const ContainerKind& kind, CForm& record, ListRow& into);

/// "All", and for the guides "Empty Guides" (the guides that hold no active link, or no
/// filter; a guide whose check fails is left out and named, outcome.uncheckedRows). Another
/// criterion is refused.
LoadOutcome LoadContainers(const ContainerKind& kind, const LoaderTarget& target,
                           const std::string& criterion);
/// "Name": a LIKE pattern as typed; empty: "No name was entered.".
LoadOutcome LoadContainersByName(const ContainerKind& kind, const LoaderTarget& target,
                                 const std::string& pattern);
/// "Modified By": last changed by the user; empty: "No name was entered.".
LoadOutcome LoadContainersModifiedBy(const ContainerKind& kind, const LoaderTarget& target,
                                     const std::string& user);
/// "Modified Since": changed at or after time (seconds since 1970).
LoadOutcome LoadContainersModifiedSince(const ContainerKind& kind, const LoaderTarget& target,
                                        std::int64_t time);
/// "Change History" and "Help Text": the text, ignoring case, anywhere in that text; a guide
/// is listed once per owning form whose row matches.
LoadOutcome LoadContainersByText(const ContainerKind& kind, const LoaderTarget& target,
                                 const std::string& text, const std::string& criterion);

// The loaders by their names, kind by kind.
LoadOutcome LoadActiveLinkGuides(const LoaderTarget& target, const std::string& criterion);
LoadOutcome LoadActiveLinkGuidesByName(const LoaderTarget& target, const std::string& pattern);
LoadOutcome LoadActiveLinkGuidesModifiedBy(const LoaderTarget& target, const std::string& user);
LoadOutcome LoadActiveLinkGuidesModifiedSince(const LoaderTarget& target, std::int64_t time);
LoadOutcome LoadActiveLinkGuidesByText(const LoaderTarget& target, const std::string& text,
                                       const std::string& criterion);
LoadOutcome LoadFilterGuides(const LoaderTarget& target, const std::string& criterion);
LoadOutcome LoadFilterGuidesByName(const LoaderTarget& target, const std::string& pattern);
LoadOutcome LoadFilterGuidesModifiedBy(const LoaderTarget& target, const std::string& user);
LoadOutcome LoadFilterGuidesModifiedSince(const LoaderTarget& target, std::int64_t time);
LoadOutcome LoadFilterGuidesByText(const LoaderTarget& target, const std::string& text,
                                   const std::string& criterion);
LoadOutcome LoadApplications(const LoaderTarget& target, const std::string& criterion);
LoadOutcome LoadApplicationsByName(const LoaderTarget& target, const std::string& pattern);
LoadOutcome LoadApplicationsModifiedBy(const LoaderTarget& target, const std::string& user);
LoadOutcome LoadApplicationsModifiedSince(const LoaderTarget& target, std::int64_t time);
LoadOutcome LoadApplicationsByText(const LoaderTarget& target, const std::string& text,
                                   const std::string& criterion);
LoadOutcome LoadPackingLists(const LoaderTarget& target, const std::string& criterion);
LoadOutcome LoadPackingListsByName(const LoaderTarget& target, const std::string& pattern);
LoadOutcome LoadPackingListsModifiedBy(const LoaderTarget& target, const std::string& user);
LoadOutcome LoadPackingListsModifiedSince(const LoaderTarget& target, std::int64_t time);
LoadOutcome LoadPackingListsByText(const LoaderTarget& target, const std::string& text,
                                   const std::string& criterion);
LoadOutcome LoadWebServices(const LoaderTarget& target, const std::string& criterion);
LoadOutcome LoadWebServicesByName(const LoaderTarget& target, const std::string& pattern);
LoadOutcome LoadWebServicesModifiedBy(const LoaderTarget& target, const std::string& user);
LoadOutcome LoadWebServicesModifiedSince(const LoaderTarget& target, std::int64_t time);
LoadOutcome LoadWebServicesByText(const LoaderTarget& target, const std::string& text,
                                  const std::string& criterion);

/// The refusal of an empty Name or Modified By.
inline constexpr const char* kNoNameEntered = "No name was entered.";

}  // namespace veltrane
