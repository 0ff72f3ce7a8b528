/*
 * Checks the words shown for a filter's operation mask and for its list of actions. Masks are
 * split from the largest operation down, and the parts are then named in that order. Action lists
 * are built from short tables and given to both the filter and the escalation wording, which
 * differ for process actions that run a distributed command.
 */
#include "loaders/filter_code_texts.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltrane {
namespace {

// The command matters for type 5 in these tables, so other actions can be written with the type
// alone, as in {4}.
struct Action {
  std::uint32_t type;
  const char* command = "";
};

arapi::ARFilterActionList ActionList(const std::vector<Action>& actions) {
  arapi::ARFilterActionList list;
  for (const Action& action : actions) {
    // emplace_back returns the new element, so the action is filled in place inside the list.
    arapi::ARFilterActionStruct& added = list.actionList.emplace_back();
    added.action = action.type;
    added.process = action.command;
  }
  return list;
}

TEST(FilterCodeTexts, ExecuteOnText) {
  // 95 is 64 + 16 + 8 + 4 + 2 + 1, so every operation is named. Each is taken at most once: for
  // 128, taking 64 leaves 64, yet Service is not repeated and the smaller ones follow.
  const std::pair<std::uint32_t, const char*> cases[] = {
      {0, "None"},
      {1, "Get Entry"},
      {64, "Service"},
      {24, "Merge, Delete"},
      {6, "Submit, Modify"},
      {65, "Service, Get Entry"},
      {95, "Service, Merge, Delete, Submit, Modify, Get Entry"},
      // 32 has no operation of its own: 16, 8, 4, 2 and 1 are each not above what remains.
      {32, "Merge, Delete, Submit, Modify, Get Entry"},
      {128, "Service, Merge, Delete, Submit, Modify, Get Entry"},
      {0xFFFFFFFFu, "Service, Merge, Delete, Submit, Modify, Get Entry"},
  };
  for (const auto& [mask, expected] : cases) EXPECT_EQ(FilterExecuteOnText(mask), expected) << mask;
}

TEST(FilterCodeTexts, DecomposeOperationMaskTakesTheLargestFirst) {
  EXPECT_EQ(DecomposeOperationMask(10), (std::vector<std::uint32_t>{8, 2}));
  EXPECT_EQ(DecomposeOperationMask(0), std::vector<std::uint32_t>{});
  // 33 leaves 17, 9, 5, 3 and then 2 as each operation is taken; the final 2 is dropped.
  EXPECT_EQ(DecomposeOperationMask(33), (std::vector<std::uint32_t>{16, 8, 4, 2, 1}));
  for (const FilterOperation& operation : FilterOperationTable()) {
    EXPECT_EQ(DecomposeOperationMask(operation.value), std::vector<std::uint32_t>{operation.value});
  }
}

TEST(FilterCodeTexts, ActionTypesText) {
  struct Case {
    std::vector<Action> actions;
    const char* filter;
    const char* escalation;
  };
  // A process action reads "DSO Action" for a filter when a distributed command stands anywhere in
  // its text, and letter case counts. Types without a name, such as 0, 13 and 99, are left out
  // together with their comma, while repeated types stay repeated.
  const Case cases[] = {
      {{}, "", ""},
      {{{4}, {5, "Distributed-Transfer -s \"HD Incident\""}, {1}},
       "Set Fields, DSO Action, Notify",
       "Set Fields, Run Process, Notify"},
      {{{4}, {5, "Application-Audit-Read \"HD Incident\""}, {1}},
       "Set Fields, Run Process, Notify",
       "Set Fields, Run Process, Notify"},
      {{{5, "first words Distributed-Delete -s x"}}, "DSO Action", "Run Process"},
      {{{5, "distributed-delete -s x"}}, "Run Process", "Run Process"},
      {{{5}}, "Run Process", "Run Process"},
      {{{4}, {4}}, "Set Fields, Set Fields", "Set Fields, Set Fields"},
      {{{13}, {1}}, "Notify", "Notify"},
      {{{0}, {12}, {99}}, "Service", "Service"},
      {{{2}, {3}, {6}, {7}, {8}, {9}, {10}, {11}},
       "Message, Log to File, Push Fields, Direct SQL, Goto, Call Guide, Exit Guide, Go To Guide "
       "Label",
       "Message, Log to File, Push Fields, Direct SQL, Goto, Call Guide, Exit Guide, Go To Guide "
       "Label"},
  };
  for (const Case& c : cases) {
    const arapi::ARFilterActionList list = ActionList(c.actions);
    EXPECT_EQ(FilterActionTypesText(list), c.filter);
    EXPECT_EQ(EscalationActionTypesText(list), c.escalation);
  }
}

TEST(FilterCodeTexts, ActionTypeNames) {
  EXPECT_EQ(FilterActionTypeName(3), "Log to File");
  EXPECT_EQ(FilterActionTypeName(12), "Service");
  EXPECT_EQ(FilterActionTypeName(0), "");
  EXPECT_EQ(FilterActionTypeName(13), "");
}

}  // namespace
}  // namespace veltrane
