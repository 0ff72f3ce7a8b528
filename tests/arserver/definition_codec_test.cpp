/*
 * Encodes definitions into blobs, decodes them again and demands equality, then hands the decoders
 * shortened or altered blobs and demands a refusal. RichActiveLink supplies the hardest input,
 * with nested conditions, many action types and awkward values. One test covers
 * DecodeActiveLinkHead, which reads only the leading members of the same blob.
 */
#include "arserver/definition_codec.h"

#include <gtest/gtest.h>

#include "support/sample_definitions.h"
#include "support/sample_workflow.h"

namespace {

using namespace arapi;
using namespace arserver;
using veltrane::testing::SampleActiveLink;
using veltrane::testing::SampleFields;
using veltrane::testing::SampleForm;

ARActiveLinkDefinition RichActiveLink() {
  auto a = SampleActiveLink("Rich", "Ticket");
  ARQualifierStruct both;
  both.operation = AR_COND_OP_AND;
  both.operands = {a.query, veltrane::testing::FieldEquals(8, -42)};
  both.operands[1].relOp.operand2.tag = AR_ARITHMETIC;
  both.operands[1].relOp.operand2.arithOperation = AR_ARITH_OP_NEGATE;
  both.operands[1].relOp.operand2.arithOperands.resize(2);
  // 0.1 has no exact binary form, so a codec that rounded or went through short text would not
  // give back an equal value.
  both.operands[1].relOp.operand2.arithOperands[1].value = ARValueStruct::Real(0.1);
  a.query = both;
  for (std::uint32_t type = 1; type <= 18; ++type) {
    ARActiveLinkActionStruct action;
    action.action = type;
    // Only the members of the action's own kind are kept.
    if (type == AR_ACTIVE_LINK_ACTION_PROCESS) action.process = "process";
    if (type == AR_ACTIVE_LINK_ACTION_OPENDLG) {
      action.openDlg.closeBox = false;
      // A line break and a two-byte UTF-8 letter show that the text is kept byte for byte.
      action.openDlg.reportString = "21=\n\xC3\xA9";
    }
    // Above 2147483647, so passing it through a signed 32-bit number would change it.
    if (type == AR_ACTIVE_LINK_ACTION_GOTOACTION) action.gotoAction.fieldIdOrValue = 4000000000u;
    a.actionList.actionList.push_back(action);
  }
  a.info.objPropList.props = {{AR_OPROP_INTERVAL_VALUE, ARValueStruct::Integer(60)}};
  return a;
}

TEST(DefinitionCodecTest, DefinitionsComeBackWhole) {
  const auto activeLink = RichActiveLink();
  EXPECT_EQ(DecodeActiveLink(EncodeActiveLink(activeLink)), activeLink);
  const auto form = SampleForm();
  EXPECT_EQ(DecodeForm(EncodeForm(form)), form);
  for (const auto& field : SampleFields()) EXPECT_EQ(DecodeField(EncodeField(field)), field);
}

TEST(DefinitionCodecTest, FiltersAndEscalationsComeBackWhole) {
  const auto filter = veltrane::testing::SampleFilter("Rich", "Ticket");
  ASSERT_TRUE(filter.actionList.actionList[0].notify.notifyAdvanced);
  EXPECT_EQ(DecodeFilter(EncodeFilter(filter)), filter);
  auto noMail = filter;
  noMail.actionList.actionList[0].notify.notifyAdvanced.reset();
  EXPECT_EQ(DecodeFilter(EncodeFilter(noMail)), noMail);
  // An absent notifyAdvanced has to leave its own mark in the blob, or the decoder could not tell
  // the two filters apart.
  EXPECT_NE(EncodeFilter(noMail), EncodeFilter(filter));
  const auto escalation = veltrane::testing::SampleEscalation("Rich", "Ticket");
  EXPECT_EQ(DecodeEscalation(EncodeEscalation(escalation)), escalation);
  const Blob whole = EncodeFilter(filter);
  // Samples the shortened lengths 0, 7, 14 and so on, always below the full size.
  for (std::size_t size = 0; size < whole.size(); size += 7) {
    EXPECT_FALSE(
        DecodeFilter(Blob(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size))))
        << size;
  }
}

// The head of an active link is its members up to the group list, the rest left empty; damage
// within the head is refused.
TEST(DefinitionCodecTest, AnActiveLinksHeadIsItsMembersUpToTheGroups) {
  const auto whole = RichActiveLink();
  ASSERT_FALSE(whole.groupList.internalIdList.empty());
  ARActiveLinkDefinition head;
  head.name = whole.name;
  head.order = whole.order;
  head.schemaList = whole.schemaList;
  head.groupList = whole.groupList;
  const Blob blob = EncodeActiveLink(whole);
  EXPECT_EQ(DecodeActiveLinkHead(blob), head);
  const auto cut = [&](std::size_t size) {
    return Blob(blob.begin(), blob.begin() + static_cast<std::ptrdiff_t>(size));
  };
  // Grows the cut byte by byte until the head first decodes; the size test ends the loop even if
  // it never does.
  std::size_t shortest = 0;
  while (shortest < blob.size() && !DecodeActiveLinkHead(cut(shortest))) ++shortest;
  EXPECT_EQ(DecodeActiveLinkHead(cut(shortest)), head);
  // The head needs at least the bytes of the name and one for each group, so a shorter success
  // would mean members were skipped. The check below shows that it needs less than the whole blob.
  EXPECT_GT(shortest, whole.name.size() + whole.groupList.internalIdList.size());
  EXPECT_LT(shortest, blob.size());
}

TEST(DefinitionCodecTest, ADamagedRecordIsRefusedNeverMisread) {
  const Blob whole = EncodeActiveLink(RichActiveLink());
  for (std::size_t size = 0; size < whole.size(); ++size) {
    const Blob cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_FALSE(DecodeActiveLink(cut)) << size;
  }
  Blob longer = whole;
  // The decoder must use up the blob exactly; one spare byte at the end is enough for a refusal.
  longer.push_back(0);
  EXPECT_FALSE(DecodeActiveLink(longer));
  Blob otherVersion = whole;
  otherVersion[0] = 2;
  EXPECT_FALSE(DecodeActiveLink(otherVersion));
  EXPECT_FALSE(DecodeForm(Blob{1, 0xff, 0xff, 0xff, 0xff, 0x0f}));
}

}  // namespace
