#pragma once
// What the generators of large servers share: the time their objects are changed around,
// numbered names, what the workflow generator knows of the generated forms, and the
// qualifications they use.

#include <cstdint>
#include <string>
#include <vector>

#include "arvocab/ar_definitions.h"
#include "arvocab/ar_qualifier.h"

namespace arserver {

/// The generated objects are changed within about three years after this time.
inline constexpr arapi::ARTimestamp kGeneratedBaseTime = 1600000000;

/// "prefix 00042".
std::string Numbered(const char* prefix, int number);

/// What the generators of workflow need to know of a generated form: its name and which of its
/// fields hold values and which are buttons.
struct GeneratedForm {
  std::string name;
  std::vector<std::uint32_t> dataFields;
  std::vector<std::uint32_t> buttons;
};

/// A help text of exactly bytes bytes (ASCII) of sentences, the same for the same seed: a first
/// paragraph of three quarters of it, then paragraphs of a few hundred to a thousand or so
/// bytes, CR LF between them.
std::string LongHelpText(std::uint64_t seed, int bytes);

/// 'Status' = value (a selection): every generated form has the selection field 7.
arapi::ARQualifierStruct StatusIs(std::uint32_t value);
/// 'Request ID' = $Request ID$: the entry of another form with the current one's request id.
arapi::ARQualifierStruct SameRequest();

}  // namespace arserver
