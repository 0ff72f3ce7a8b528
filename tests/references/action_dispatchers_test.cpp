/*
 * Runs the action lists of stored active links, filters and escalations through the action
 * scanners and compares the exact labels and their order. Each call gets an action list, a label
 * prefix for the If or Else branch, the ticked checklist rows and one field to look for. A label
 * joins the prefix, the action's position in its list and the place where the field was found. The
 * foreign scanners also take the name of another form and end their labels with a suffix of their
 * own.
 */
#include "references/action_dispatchers.h"

#include <gtest/gtest.h>

#include "support/field_ref_fixture.h"

namespace veltrane {
namespace {

using testing::FieldRefFixtureTest;
using Results = std::vector<std::string>;

// The empty braces clear each row before the given ones are set, so Ticked({}) means that nothing
// is ticked. The arguments are checklist row constants, used directly as indexes.
FieldRefChecks Ticked(std::initializer_list<int> rows) {
  FieldRefChecks checks{};
  for (const int row : rows) checks[static_cast<std::size_t>(row)] = true;
  return checks;
}

// No braces are needed here, because fill writes each row before the value is read.
FieldRefChecks All() {
  FieldRefChecks checks;
  checks.fill(true);
  return checks;
}

// The form is the same throughout, so the tests vary only the field id, which is passed as text.
FieldRefSubject Field(const char* id) { return FieldRefSubject("FR Ticket", "", id); }

class ActionDispatchersTest : public FieldRefFixtureTest {};

TEST_F(ActionDispatchersTest, ActiveLinkActionsAreNumberedWhetherScannedOrNot) {
  const auto link = ActiveLink("FR Simple");
  // No label comes from action 4, yet the next one is still numbered 5: the number is the position
  // in the list, not a count of hits. One action can give several labels, as 6 and 7 do. The
  // expected list stands in parentheses because the preprocessor would otherwise split it at its
  // commas.
  EXPECT_EQ(ScanActiveLinkActions(link.ifActions, kIfActionLabel, All(), Field("12")),
            (Results{"If Action 1: Run Process", "If Action 2: Message",
                     "If Action 3: Go To (Field with Execution Order)",
                     "If Action 5: Direct SQL Command", "If Action 6: DDE Command",
                     "If Action 6: DDE Topic", "If Action 7: Run Macro Paramater first",
                     "If Action 7: Run Macro Paramater third", "If Action 8: Change Field"}));
  // With one row ticked the hits in actions 1 to 7 disappear, but the remaining label keeps the
  // number 8.
  EXPECT_EQ(ScanActiveLinkActions(link.ifActions, kIfActionLabel,
                                  Ticked({checklist::kActiveLinkChangeFields}), Field("12")),
            Results{"If Action 8: Change Field"});
  // The Else list is numbered from 1 on its own, and the caller's label is what tells the branches
  // apart.
  EXPECT_EQ(ScanActiveLinkActions(link.elseActions, kElseActionLabel,
                                  Ticked({checklist::kActiveLinkChangeFields}), Field("13")),
            Results{"Else Action 1: Change Field"});
  // Field 12 does occur in these actions, as the first check shows, so the empty result comes from
  // the unticked rows alone.
  EXPECT_EQ(ScanActiveLinkActions(link.ifActions, kIfActionLabel, Ticked({}), Field("12")),
            Results{});
}

TEST_F(ActionDispatchersTest, ForeignActiveLinkActionsOnlyMoveValuesOrOpenWindows) {
  const auto moves = ActiveLink("FR Person Moves");
  EXPECT_EQ(ScanForeignActiveLinkActions(moves.ifActions, kIfActionLabel,
                                         Ticked({checklist::kActiveLinkSetFields}), Field("12"),
                                         "FR Person"),
            Results{"If Action 1: Set Fields (Qualification) - Foreign Workflow"});
  // Same list as above with another row ticked: the Push Fields action is third in the list and is
  // labelled 3, although it is the only hit.
  EXPECT_EQ(ScanForeignActiveLinkActions(moves.ifActions, kIfActionLabel,
                                         Ticked({checklist::kActiveLinkPushFields}), Field("7"),
                                         "FR Person"),
            Results{"If Action 3: Push Fields (Qualification) - Foreign Workflow"});
  const auto windows = ActiveLink("FR Person Windows");
  EXPECT_EQ(ScanForeignActiveLinkActions(windows.ifActions, kIfActionLabel,
                                         Ticked({checklist::kActiveLinkOpenWindow}), Field("8"),
                                         "FR Person"),
            Results{"If Action 1: Open Window (On Dialog Close Action) - Foreign Workflow"});
  // The plain scanner finds field 12 in seven actions of this link. The foreign one finds none,
  // even with all rows ticked, because a process, message, SQL command or the like cannot refer to
  // a field of another form.
  const auto simple = ActiveLink("FR Simple");
  EXPECT_EQ(ScanForeignActiveLinkActions(simple.ifActions, kIfActionLabel, All(), Field("12"),
                                         "FR Person"),
            Results{});
}

TEST_F(ActionDispatchersTest, FilterActionsAndTheFourteenPlacesOfNotify) {
  const auto filter = Filter("FR Filter Notify");
  // Field 12 covers thirteen of the fourteen Notify places: four in action 1 and nine in action 2.
  // Labels follow the order of the actions, and within an action the order in which its places are
  // searched, so the sequence is part of what is checked.
  EXPECT_EQ(
      ScanFilterActions(filter.ifActions, kIfActionLabel, FilterKind::Filter, All(), Field("12")),
      (Results{"If Action 1: Notify (Reference Field)", "If Action 1: Notify (User)",
               "If Action 1: Notify (Text)", "If Action 1: Notify (Fields)",
               "If Action 2: Notify (Mailbox Name)", "If Action 2: Notify (from)",
               "If Action 2: Notify (Reply To)", "If Action 2: Notify (cc)",
               "If Action 2: Notify (bcc)", "If Action 2: Notify (Organization)",
               "If Action 2: Notify (Header Template)", "If Action 2: Notify (Content Template)",
               "If Action 2: Notify (Footer Template)", "If Action 3: Message",
               "If Action 4: Go To (Field with Execution Order)", "If Action 5: Run Process",
               "If Action 6: Direct SQL Command", "If Action 7: Set Fields (Assignment)",
               "If Action 8: Push Fields (Qualification)"}));
  // The subject line is the fourteenth place. Action 8 is reported here under its assignment and
  // above under its qualification, so the place depends on the field searched for, not only on the
  // action.
  EXPECT_EQ(
      ScanFilterActions(filter.ifActions, kIfActionLabel, FilterKind::Filter, All(), Field("8")),
      (Results{"If Action 1: Notify (Subject)", "If Action 7: Set Fields (Assignment)",
               "If Action 8: Push Fields (Assignment)"}));
  // The escalation rows do not search a filter's actions.
  EXPECT_EQ(ScanFilterActions(filter.ifActions, kIfActionLabel, FilterKind::Filter,
                              Ticked({checklist::kEscalationNotify}), Field("12")),
            Results{});
}

TEST_F(ActionDispatchersTest, EscalationsHaveTheirOwnRowsAndNoGotoOrMessage) {
  const auto escalation = Escalation("FR Escalation");
  // All rows are ticked, those for filters included, so the single hit shows what the escalation
  // kind searches by itself.
  EXPECT_EQ(ScanFilterActions(escalation.ifActions, kIfActionLabel, FilterKind::Escalation, All(),
                              Field("12")),
            Results{"If Action 2: Run Process"});
  EXPECT_EQ(ScanFilterActions(escalation.elseActions, kElseActionLabel, FilterKind::Escalation,
                              Ticked({checklist::kEscalationDirectSql}), Field("12")),
            Results{"Else Action 1: Direct SQL Command"});
  // The same action and field as in the check before, which found one hit. Only the ticked row
  // differs: with FilterKind::Escalation the row for filters has no effect.
  EXPECT_EQ(ScanFilterActions(escalation.elseActions, kElseActionLabel, FilterKind::Escalation,
                              Ticked({checklist::kFilterDirectSql}), Field("12")),
            Results{});
}

TEST_F(ActionDispatchersTest, ForeignFiltersOnlyMoveValues) {
  const auto filter = Filter("FR Person Filter");
  // Both rows are ticked in each check below, so the field alone decides which action is reported:
  // 12 gives the first, 9 the second.
  const FieldRefChecks moves = Ticked({checklist::kFilterPushFields, checklist::kFilterSetFields});
  EXPECT_EQ(ScanForeignFilterActions(filter.ifActions, kIfActionLabel, FilterKind::Filter, moves,
                                     Field("12"), "FR Person"),
            Results{"If Action 1: Set Fields (Qualification) - Foreign Workflow"});
  EXPECT_EQ(ScanForeignFilterActions(filter.ifActions, kIfActionLabel, FilterKind::Filter, moves,
                                     Field("9"), "FR Person"),
            Results{"If Action 2: Push Fields (Assignment) - Foreign Workflow"});
  // Repeats the previous search with only the kind changed. The ticked rows belong to filters, so
  // the escalation kind searches nothing.
  EXPECT_EQ(ScanForeignFilterActions(filter.ifActions, kIfActionLabel, FilterKind::Escalation,
                                     moves, Field("9"), "FR Person"),
            Results{});
}

}  // namespace
}  // namespace veltrane
