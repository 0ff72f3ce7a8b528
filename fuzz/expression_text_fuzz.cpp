// Qualification and assignment texts, typed or stored: whatever a reader accepts, its writer
// writes so that the reader accepts it again and reads the same record; whatever it refuses,
// it refuses with a reason a person can read.
//
// The first byte of an input chooses the reader (its value modulo 4): a qualification of Help
// Desk, a join qualification of Help Desk and Worklog, a Set Fields value on Help Desk from
// Worklog, or a stored qualification. The rest is the text.

#include <string>
#include <string_view>

#include "arserver/expression_text.h"
#include "fuzz_check.h"
#include "support/expression_catalog.h"

namespace {

using veltrane::fuzz::Check;
using veltrane::fuzz::IsReadableMessage;
using veltrane::testing::kHelpDesk;
using veltrane::testing::kWorklog;

template <typename T>
bool Refused(const arserver::ParseResult<T>& read) {
  if (read) return false;
  Check(IsReadableMessage(read.error.reason), "a refusal gives a readable reason",
        read.error.reason);
  return true;
}

void Qualification(std::string_view text, const arserver::FieldCatalog& catalog) {
  const auto read = arserver::ParseQualification(text, kHelpDesk, catalog);
  if (Refused(read)) return;
  const auto again = arserver::ParseQualification(
      FormatQualification(*read.value, kHelpDesk, catalog), kHelpDesk, catalog);
  Check(again && *again.value == *read.value, "a written qualification reads back as itself");
  const auto stored = arserver::DecodeQualification(arserver::EncodeQualification(*read.value));
  Check(stored && *stored.value == *read.value, "a stored qualification reads back as itself");
}

void JoinQualification(std::string_view text, const arserver::FieldCatalog& catalog) {
  const auto read = arserver::ParseJoinQualification(text, kHelpDesk, kWorklog, catalog);
  if (Refused(read)) return;
  const std::string written =
      arserver::FormatJoinQualification(*read.value, kHelpDesk, kWorklog, catalog);
  const auto again = arserver::ParseJoinQualification(written, kHelpDesk, kWorklog, catalog);
  Check(again && *again.value == *read.value, "a written join qualification reads back");
}

void Assignment(std::string_view text, const arserver::FieldCatalog& catalog) {
  const auto read = arserver::ParseAssignment(text, kHelpDesk, kWorklog, catalog);
  if (Refused(read)) return;
  const std::string written = arserver::FormatAssignment(*read.value, kHelpDesk, kWorklog, catalog);
  const auto again = arserver::ParseAssignment(written, kHelpDesk, kWorklog, catalog);
  Check(again && *again.value == *read.value, "a written assignment reads back as itself");
}

void StoredQualification(std::string_view encoded) {
  const auto read = arserver::DecodeQualification(encoded);
  if (Refused(read)) return;
  const auto again = arserver::DecodeQualification(arserver::EncodeQualification(*read.value));
  Check(again && *again.value == *read.value, "a re-stored qualification reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const veltrane::testing::MemoryFieldCatalog catalog =
      veltrane::testing::ExpressionCatalog();
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      Qualification(text, catalog);
      break;
    case 1:
      JoinQualification(text, catalog);
      break;
    case 2:
      Assignment(text, catalog);
      break;
    default:
      StoredQualification(text);
      break;
  }
  return 0;
}
