#pragma once
// How the server stores a definition: a compact binary record of every member, in the order of
// definition_describe.h, behind a version byte.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "arvocab/ar_container_definitions.h"
#include "arvocab/ar_definitions.h"
#include "arvocab/ar_filter_definitions.h"
#include "arvocab/ar_images.h"
#include "arvocab/ar_menu_definitions.h"

namespace arserver {

using Blob = std::vector<std::uint8_t>;

Blob EncodeForm(const arapi::ARFormDefinition& form);
Blob EncodeField(const arapi::ARFieldDefinition& field);
Blob EncodeActiveLink(const arapi::ARActiveLinkDefinition& activeLink);
Blob EncodeCharMenu(const arapi::ARCharMenuDefinition& menu);
Blob EncodeContainer(const arapi::ARContainerDefinition& container);
Blob EncodeImage(const arapi::ARImageDefinition& image);
Blob EncodeFilter(const arapi::ARFilterDefinition& filter);
Blob EncodeEscalation(const arapi::AREscalationDefinition& escalation);

/// The definition a record holds; none when the record is damaged or of another version.
std::optional<arapi::ARFormDefinition> DecodeForm(const Blob& blob);
/// The form's members up to its permission list (name, type, join, view and vendor members,
/// permissions), the rest left empty; none when the record is damaged there or of another
/// version.
std::optional<arapi::ARFormDefinition> DecodeFormHead(const Blob& blob);
std::optional<arapi::ARFieldDefinition> DecodeField(const Blob& blob);
/// The field's members up to its permission list (id, name, data type, entry and create mode,
/// mapping, default value, permissions), the rest left empty; none when the record is damaged
/// there or of another version.
std::optional<arapi::ARFieldDefinition> DecodeFieldHead(const Blob& blob);
std::optional<arapi::ARActiveLinkDefinition> DecodeActiveLink(std::span<const std::uint8_t> blob);
/// The active link's members up to its group list (name, order, forms, groups), the rest left
/// empty; none when the record is damaged there or of another version.
std::optional<arapi::ARActiveLinkDefinition> DecodeActiveLinkHead(
    std::span<const std::uint8_t> blob);
std::optional<arapi::ARCharMenuDefinition> DecodeCharMenu(const Blob& blob);
std::optional<arapi::ARContainerDefinition> DecodeContainer(const Blob& blob);
/// The container's members up to its permission list (name, type, label, description, owning
/// forms, references, permissions), the rest left empty; none when the record is damaged there
/// or of another version.
std::optional<arapi::ARContainerDefinition> DecodeContainerHead(const Blob& blob);
std::optional<arapi::ARImageDefinition> DecodeImage(const Blob& blob);
std::optional<arapi::ARFilterDefinition> DecodeFilter(const Blob& blob);
std::optional<arapi::AREscalationDefinition> DecodeEscalation(const Blob& blob);

}  // namespace arserver
