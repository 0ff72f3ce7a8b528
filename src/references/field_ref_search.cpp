/*
 * Runs a whole search: it reads workflow from the server, passes each object to the scanners and
 * gathers their hits. The field's own form comes first (active links, filters, escalations), then
 * the other forms' workflow, then the menus. A failed read leaves a line in the unread list and
 * the search goes on with what is left. Stop or Cancel ends the stage under way and keeps its hits
 * so far; later stages still run. One SearchProgress spans all stages that show a bar.
 */
#include "references/field_ref_search.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "arapi/ar_operations.h"
#include "arvocab/ar_filter_definitions.h"
#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "common/ar/sql_text.h"
#include "common/operation_flags.h"
#include "common/ui_port.h"
#include "references/action_dispatchers.h"
#include "references/menu_scanners.h"
#include "references/run_if_scanners.h"

namespace veltrane {
namespace {

constexpr const char* kRelatedText = "Searching Related Workflow";
// Each of the other forms' stages has its own text, so that the note on a stage ended early
// says which kind of workflow was cut short.
constexpr const char* kForeignActiveLinksText = "Searching Foreign Active Links";
constexpr const char* kForeignFiltersText = "Searching Foreign Filters";
constexpr const char* kForeignEscalationsText = "Searching Foreign Escalations";
constexpr const char* kMenuTypeText = "Menu";

// Results below AR_RETURN_ERROR, warnings among them, count as a successful read.
bool Failed(int result) { return result >= static_cast<int>(arapi::AR_RETURN_ERROR); }

// Uses only the first status entry. Without a message text the number stands in: number 302 with
// the appended text "X" becomes "error 302 (X)".
std::string Reason(const arapi::ARStatusList& status) {
  if (status.empty()) return "the server gave no reason";
  const arapi::ARStatusStruct& first = status.statusList.front();
  std::string reason = first.messageText.value_or("error " + std::to_string(first.messageNum));
  if (first.appendedText && !first.appendedText->empty())
    reason += " (" + *first.appendedText + ")";
  return reason;
}

// One form's workflow of one kind, as the get-several call returns it.
struct ActiveLinkBatch {
  arapi::ARNameList names;
  arapi::ARBooleanList exist;
  // These two and runIfs are asked for only when the run-if is searched; otherwise they stay
  // empty.
  arapi::ARUnsignedIntList controlFields;
  arapi::ARUnsignedIntList focusFields;
  arapi::ARQualifierList runIfs;
  arapi::ARActiveLinkActionListList ifActions;
  arapi::ARActiveLinkActionListList elseActions;
};

// Serves filters and escalations alike. The run-ifs are fetched here in each case, even when only
// the actions are scanned.
struct FilterBatch {
  arapi::ARNameList names;
  arapi::ARBooleanList exist;
  arapi::ARQualifierList runIfs;
  arapi::ARFilterActionListList ifActions;
  arapi::ARFilterActionListList elseActions;
};

// Gives null instead of reading past the end when the server returned a shorter list. The pointer
// leads into the list, so it holds only while the batch is unchanged.
template <class T>
const T* At(const std::vector<T>& list, std::size_t i) {
  return i < list.size() ? &list[i] : nullptr;
}

// The progress of the whole search: one window whose bar only moves forward, each stage that
// shows progress taking an equal share of it. Stop and Cancel end the stage under way; a later
// stage comes with a new window that goes on where the bar was.
class SearchProgress {
 public:
  explicit SearchProgress(int stages) : m_stages(std::max(stages, 1)) {}

  // Must come before Step, which uses the window without testing it for null.
  void BeginStage(const char* text, int count) {
    // Position divides by this count, so it may not be zero.
    m_count = std::max(count, 1);
    // A window on which Stop or Cancel was pressed is not used again, as its state could end the
    // new stage at its first step. The new window is begun before the old one is released.
    if (m_progress == nullptr || m_progress->Cancelled() || m_progress->Stopped()) {
      m_progress = CurrentUi().BeginProgress("Progress");
      m_progress->SetRange(0, m_stages * kStageSteps, 1);
    }
    m_progress->SetText(text);
    m_progress->SetPos(Position(0));
  }
  void EndStage() {
    // Counts the stage as done even when it was ended early, so the next one starts at its own
    // share: with four stages the bar then stands at 1000 of 4000.
    ++m_stage;
    if (m_progress != nullptr) m_progress->SetPos(Position(0));
  }
  /// Moves the bar past item position of the stage and handles input; false when the person
  /// pressed Stop or Cancel.
  bool Step(int position) {
    m_progress->SetPos(Position(position));
    // Input is handled before the two tests, so that a press made while the last item was being
    // read is noticed now.
    m_progress->PumpMessages(true);
    // Cancel is tested first and so wins when both were pressed; just one of the two flags is set.
    if (m_progress->Cancelled()) {
      SetCancelFlag(1);
      return false;
    }
    if (m_progress->Stopped()) {
      SetStopFlag(1);
      return false;
    }
    return true;
  }

 private:
  // Steps per stage, whatever its number of items, which gives short and long stages the same
  // share of the bar.
  static constexpr int kStageSteps = 1000;

  // In the second of four stages (m_stage is 1), item 5 of 20 gives 5 * 1000 / 20 = 250 within the
  // stage, and 1250 of 4000 on the bar. The product is formed in long long so that large item
  // numbers do not overflow, and both results are held within their ranges.
  int Position(int item) const {
    const long long within =
        std::clamp<long long>(static_cast<long long>(item) * kStageSteps / m_count, 0, kStageSteps);
    return static_cast<int>(
        std::min<long long>(static_cast<long long>(m_stage) * kStageSteps + within,
                            static_cast<long long>(m_stages) * kStageSteps));
  }

  int m_stages;
  int m_stage = 0;
  int m_count = 1;
  // Null until the first stage begins, then kept from stage to stage so that the bar goes on in
  // the same window.
  std::unique_ptr<Progress> m_progress;
};

// One stage's part of the search's progress, and its end by Stop or Cancel.
class StageProgress {
 public:
  StageProgress(SearchProgress& search, const char* text, int count)
      : m_search(search), m_text(text) {
    m_search.BeginStage(text, count);
  }
  // Runs on every way out of a stage function, including the early returns, so the stage count
  // cannot fall behind.
  ~StageProgress() { m_search.EndStage(); }
  // A copy would end the same stage a second time and move the bar a share too far.
  StageProgress(const StageProgress&) = delete;
  StageProgress& operator=(const StageProgress&) = delete;
  /// Moves the bar past an item that is not the last; false when the person pressed Stop or
  /// Cancel (after the last item the stage is done, whatever they press).
  bool Step(int position) { return m_search.Step(position); }
  const char* Text() const { return m_text; }

 private:
  SearchProgress& m_search;
  // Only the pointer is kept, so the text must outlive the stage; the callers pass string
  // constants.
  const char* m_text;
};

// The stages that show the progress window, as the options switch them on.
int ProgressStages(const FieldRefSearchOptions& options) {
  int stages = options.activeLinkRunIf || options.activeLinkActions ? 1 : 0;
  if (options.foreignWorkflow) {
    for (bool actions :
         {options.activeLinkActions, options.filterActions, options.escalationActions}) {
      if (actions) ++stages;
    }
  }
  return stages;
}

// One search, meant for a single Run. It keeps references to the subject, the checks and the
// counts, so the caller's objects must outlive it.
class FieldRefSearch {
 public:
  FieldRefSearch(const arapi::ARControlStruct& control, const FieldRefSubject& subject,
                 const FieldRefChecks& checks, FieldRefSearchCounts& counts)
      : m_control(control),
        m_subject(subject),
        m_checks(checks),
        m_counts(counts),
        m_options(GetSearchOptions(checks)),
        m_progress(ProgressStages(m_options)) {}

  FieldRefHits Run() {
    const FieldRefSearchOptions& options = m_options;
    // Run-ifs and actions share one read of the form's active links, so the function is called
    // once with both switches. Filters and escalations are handled the same way.
    if (options.activeLinkRunIf || options.activeLinkActions) {
      SearchActiveLinks(options.activeLinkRunIf, options.activeLinkActions);
    }
    if (options.filterRunIf || options.filterActions) {
      SearchFilters(FilterKind::Filter, options.filterRunIf, options.filterActions);
    }
    if (options.escalationRunIf || options.escalationActions) {
      SearchFilters(FilterKind::Escalation, options.escalationRunIf, options.escalationActions);
    }
    if (options.foreignWorkflow) SearchForeign(options);
    if (options.menus) SearchMenus();
    // Moves the member out rather than copying it, which leaves m_hits without dependable content
    // for a second call.
    return std::move(m_hits);
  }

 private:
  // The action switches choose the kinds read, and they are wider than the rows that ask for
  // foreign workflow. Ticking rows 7 and 14 also reads the other forms' filters, because row 14
  // sets filterActions; the scanners get the ticks themselves through m_checks.
  void SearchForeign(const FieldRefSearchOptions& options) {
    const std::vector<std::string> forms = OtherForms();
    // Empty also when the statement failed, in which case OtherForms has already left its note.
    if (forms.empty()) return;
    if (options.activeLinkActions) SearchForeignActiveLinks(forms);
    if (options.filterActions) SearchForeignFilters(FilterKind::Filter, forms);
    if (options.escalationActions) SearchForeignFilters(FilterKind::Escalation, forms);
  }

  void SearchActiveLinks(bool runIf, bool actions) {
    ActiveLinkBatch batch;
    // On false the reason is already in the unread list, so there is nothing more to report here.
    if (!ReadActiveLinks(m_subject.FormName(), runIf, batch)) return;
    const std::size_t count = batch.names.nameList.size();
    if (count == 0) return;
    StageProgress progress(m_progress, kRelatedText, static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
      if (Exists(batch.exist, i)) ScanActiveLink(batch, i, runIf, actions, nullptr);
      // No step follows the last item, so a press that comes too late to cut anything short is not
      // reported as an early end.
      if (i + 1 < count && !progress.Step(static_cast<int>(i))) return EndedEarly(progress);
    }
  }

  void SearchForeignActiveLinks(const std::vector<std::string>& forms) {
    StageProgress progress(m_progress, kForeignActiveLinksText, static_cast<int>(forms.size()));
    for (std::size_t row = 0; row < forms.size(); ++row) {
      // Declared inside the loop so that each form starts with empty lists and its definitions are
      // released before the next form is read.
      ActiveLinkBatch batch;
      // Run-ifs are not asked for on other forms. A form that cannot be read is noted and the loop
      // moves on, still taking its step on the bar.
      if (ReadActiveLinks(forms[row], false, batch)) {
        for (std::size_t i = 0; i < batch.names.nameList.size(); ++i) {
          if (Exists(batch.exist, i)) ScanActiveLink(batch, i, false, true, &forms[row]);
        }
      }
      if (row + 1 < forms.size() && !progress.Step(static_cast<int>(row))) {
        return EndedEarly(progress);
      }
    }
  }

  // Begins no stage, so it has no bar and does not look at Stop or Cancel.
  void SearchFilters(FilterKind kind, bool runIf, bool actions) {
    FilterBatch batch;
    if (!ReadFilters(kind, m_subject.FormName(), batch)) return;
    for (std::size_t i = 0; i < batch.names.nameList.size(); ++i) {
      if (Exists(batch.exist, i)) ScanFilter(kind, batch, i, runIf, actions, nullptr);
    }
  }

  // Unlike the field's own form, every other form's filters can take long to read, so this
  // stage shows its progress and honours Stop and Cancel as the active link stages do.
  void SearchForeignFilters(FilterKind kind, const std::vector<std::string>& forms) {
    StageProgress progress(m_progress,
                           kind == FilterKind::Filter ? kForeignFiltersText : kForeignEscalationsText,
                           static_cast<int>(forms.size()));
    for (std::size_t row = 0; row < forms.size(); ++row) {
      FilterBatch batch;
      if (ReadFilters(kind, forms[row], batch)) {
        for (std::size_t i = 0; i < batch.names.nameList.size(); ++i) {
          // The form pointer is what makes ScanFilter choose the foreign scanners; the field's own
          // form passes null.
          if (Exists(batch.exist, i)) ScanFilter(kind, batch, i, false, true, &forms[row]);
        }
      }
      if (row + 1 < forms.size() && !progress.Step(static_cast<int>(row))) {
        return EndedEarly(progress);
      }
    }
  }

  // Every menu of the server in one get-several call; those shown on the field's form are
  // searched for the screen's field too.
  void SearchMenus() {
    arapi::ARNameList all, shown;
    arapi::ARStatusList status;
    ++m_counts.listCalls;
    // The first call lists every menu. The second, restricted to the field's form, only serves to
    // tell which of them are shown there.
    if (Failed(arapi::ARGetListCharMenu(&m_control, 0, nullptr, nullptr, &all, &status))) {
      Unread("the menus", status);
      return;
    }
    if (all.nameList.empty()) return;
    const arapi::ARNameList form{{m_subject.FormName()}};
    // Emptied before each further call so that a reported reason belongs to that call alone.
    status = {};
    ++m_counts.listCalls;
    if (Failed(arapi::ARGetListCharMenu(&m_control, 0, &form, nullptr, &shown, &status))) {
      // There is no return here: the menus are still searched, and the note tells that their link
      // to the form's fields could not be read.
      Unread("the menus of the fields of " + m_subject.FormName(), status);
    }
    arapi::ARBooleanList exist;
    arapi::ARNameList found;
    arapi::ARCharMenuStructList menus;
    status = {};
    ++m_counts.getSeveralCalls;
    if (Failed(arapi::ARGetMultipleCharMenus(&m_control, 0, &all, &exist, &found, nullptr, &menus,
                                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             &status))) {
      Unread("the menus", status);
      return;
    }
    // The found lists hold the menus found, without gaps for names that went away.
    std::vector<std::string> shownNames = std::move(shown.nameList);
    // binary_search below needs this order; without it, menus shown on the form could be missed.
    std::sort(shownNames.begin(), shownNames.end());
    // Bounded by both lists, so a name without a definition is skipped rather than read past the
    // end.
    for (std::size_t i = 0; i < found.nameList.size() && i < menus.list.size(); ++i) {
      const std::string& name = found.nameList[i];
      const bool shownOnForm = std::binary_search(shownNames.begin(), shownNames.end(), name);
      for (std::string& place : CheckMenu(menus.list[i], shownOnForm, m_subject)) {
        m_hits.filters.push_back({name, std::move(place), kMenuTypeText});
      }
    }
  }

  // otherForm is null for workflow of the field's own form; otherwise it names the form the link
  // was read from and selects the foreign scanner.
  void ScanActiveLink(const ActiveLinkBatch& batch, std::size_t i, bool runIf, bool actions,
                      const std::string* otherForm) {
    const std::string& name = batch.names.nameList[i];
    if (runIf) {
      const auto* control = At(batch.controlFields.unsignedIntList, i);
      const auto* focus = At(batch.focusFields.unsignedIntList, i);
      const auto* query = At(batch.runIfs.qualifierList, i);
      // Missing entries are replaced by 0 and an empty qualifier, so the scan still runs on
      // whatever is there.
      for (std::string& place :
           ScanActiveLinkRunIf(control ? *control : 0, focus ? *focus : 0,
                               query ? *query : arapi::ARQualifierStruct{}, m_subject)) {
        m_hits.activeLinks.push_back({name, std::move(place)});
      }
    }
    if (!actions) return;
    // The If actions are scanned before the Else actions, and the label goes to the scanner so
    // that a result can tell which list it came from.
    const std::pair<const arapi::ARActiveLinkActionList*, const char*> lists[] = {
        {At(batch.ifActions.actionListList, i), kIfActionLabel},
        {At(batch.elseActions.actionListList, i), kElseActionLabel},
    };
    for (const auto& [list, label] : lists) {
      // The server returned no action list for this index, so there is nothing to scan under this
      // label.
      if (list == nullptr) continue;
      std::vector<std::string> results =
          otherForm ? ScanForeignActiveLinkActions(*list, label, m_checks, m_subject, *otherForm)
                    : ScanActiveLinkActions(*list, label, m_checks, m_subject);
      for (std::string& result : results) m_hits.activeLinks.push_back({name, std::move(result)});
    }
  }

  void ScanFilter(FilterKind kind, const FilterBatch& batch, std::size_t i, bool runIf,
                  bool actions, const std::string* otherForm) {
    const std::string& name = batch.names.nameList[i];
    const std::string type = FilterKindText(kind);
    if (runIf) {
      // Unlike for active links, a missing run-if skips the scan, as the qualifier is the only
      // thing it would look at.
      if (const auto* query = At(batch.runIfs.qualifierList, i)) {
        for (std::string& place : ScanFilterRunIf(*query, m_subject)) {
          m_hits.filters.push_back({name, std::move(place), type});
        }
      }
    }
    if (!actions) return;
    const std::pair<const arapi::ARFilterActionList*, const char*> lists[] = {
        {At(batch.ifActions.actionListList, i), kIfActionLabel},
        {At(batch.elseActions.actionListList, i), kElseActionLabel},
    };
    for (const auto& [list, label] : lists) {
      if (list == nullptr) continue;
      std::vector<std::string> results =
          otherForm ? ScanForeignFilterActions(*list, label, kind, m_checks, m_subject, *otherForm)
                    : ScanFilterActions(*list, label, kind, m_checks, m_subject);
      for (std::string& result : results) m_hits.filters.push_back({name, std::move(result), type});
    }
  }

  static bool Exists(const arapi::ARBooleanList& exist, std::size_t i) {
    // An index beyond the list counts as existing, so an empty list drops nothing.
    return i >= exist.booleanList.size() || exist.booleanList[i] != 0;
  }

  // Two calls: the first lists the names, the second fetches the definitions. It returns false
  // only after noting the failure; a form without active links gives true and an empty batch.
  bool ReadActiveLinks(const std::string& form, bool runIf, ActiveLinkBatch& batch) {
    arapi::ARStatusList status;
    // Counted before the call, so failed calls are included.
    ++m_counts.listCalls;
    if (Failed(arapi::ARGetListActiveLink(&m_control, &form, 0, &batch.names, &status))) {
      return Unread("the active links of " + form, status);
    }
    // Without names there is nothing to fetch, which spares the second call.
    if (batch.names.nameList.empty()) return true;
    arapi::ARNameList found;
    status = {};
    ++m_counts.getSeveralCalls;
    // A null argument leaves out a part the search does not use. The run-if parts are left out too
    // unless runIf is set.
    const int result = arapi::ARGetMultipleActiveLinks(
        &m_control, 0, &batch.names, &batch.exist, &found, nullptr, nullptr, nullptr, nullptr,
        runIf ? &batch.controlFields : nullptr, runIf ? &batch.focusFields : nullptr, nullptr,
        runIf ? &batch.runIfs : nullptr, &batch.ifActions, &batch.elseActions, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status);
    if (Failed(result)) {
      // The batch still holds the names from the first call, without definitions; they are cleared
      // so that nobody scans them.
      batch.names = {};
      return Unread("the active links of " + form, status);
    }
    // The names found replace those asked for. A link that went away between the two calls then
    // does not lend its name to another link's run-if or actions.
    batch.names = std::move(found);
    return true;
  }

  // Follows the same two steps and the same return rule as ReadActiveLinks, with kind choosing the
  // pair of calls.
  bool ReadFilters(FilterKind kind, const std::string& form, FilterBatch& batch) {
    const bool filter = kind == FilterKind::Filter;
    // Built once, as either call may fail and both notes name the same thing.
    const std::string what = (filter ? "the filters of " : "the escalations of ") + form;
    arapi::ARStatusList status;
    ++m_counts.listCalls;
    const int listed =
        filter ? arapi::ARGetListFilter(&m_control, &form, 0, &batch.names, &status)
               : arapi::ARGetListEscalation(&m_control, &form, 0, &batch.names, &status);
    if (Failed(listed)) return Unread(what, status);
    if (batch.names.nameList.empty()) return true;
    arapi::ARNameList found;
    status = {};
    ++m_counts.getSeveralCalls;
    const int result =
        filter ? arapi::ARGetMultipleFilters(
                     &m_control, 0, &batch.names, &batch.exist, &found, nullptr, nullptr, nullptr,
                     nullptr, &batch.runIfs, &batch.ifActions, &batch.elseActions, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status)
               : arapi::ARGetMultipleEscalations(
                     &m_control, 0, &batch.names, &batch.exist, &found, nullptr, nullptr, nullptr,
                     &batch.runIfs, &batch.ifActions, &batch.elseActions, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, &status);
    if (Failed(result)) {
      batch.names = {};
      return Unread(what, status);
    }
    batch.names = std::move(found);
    return true;
  }

  // Every other form of the server, by the statement the search always ran.
  std::vector<std::string> OtherForms() {
    const std::string sql = "SELECT name, schemaId FROM arschema WHERE name != '" +
                            SqlQuoted(m_subject.FormName()) + "'";
    arapi::ARValueListList rows;
    SqlOutcome outcome;
    ++m_counts.statements;
    RunSQL(sql, &rows, m_control, {}, true, &outcome);
    std::vector<std::string> forms;
    // One note stands for all the other forms, and the empty list makes SearchForeign stop before
    // any stage begins.
    if (outcome.failed) {
      m_hits.unread.push_back("the other forms' workflow: " + outcome.message);
      return forms;
    }
    forms.reserve(rows.numItems());
    for (std::size_t row = 0; row < rows.numItems(); ++row) {
      // Column 0 is the name; the second column of the statement is not used.
      forms.push_back(GetSQLText(static_cast<int>(row), 0, rows));
    }
    return forms;
  }

  // Always returns false, so a reading function can note the failure and return in one statement.
  // With an empty status the line reads "the menus: the server gave no reason".
  bool Unread(std::string what, const arapi::ARStatusList& status) {
    m_hits.unread.push_back(std::move(what) + ": " + Reason(status));
    return false;
  }

  void EndedEarly(const StageProgress& progress) { m_hits.endedEarly.push_back(progress.Text()); }

  // A copy of its own, because the control arrives const while the API calls are given a plain
  // pointer to it.
  arapi::ARControlStruct m_control;
  const FieldRefSubject& m_subject;
  const FieldRefChecks& m_checks;
  FieldRefSearchCounts& m_counts;
  // Must stay declared before m_progress: members are initialised in this order, and the number of
  // stages is worked out from the options.
  FieldRefSearchOptions m_options;
  SearchProgress m_progress;
  FieldRefHits m_hits;
};

}  // namespace

FieldRefHits SearchFieldReferences(const arapi::ARControlStruct& control,
                                   const FieldRefSubject& subject, const FieldRefChecks& checks,
                                   FieldRefSearchCounts* counts) {
  // Takes the counts when the caller passes null, so the search can count without testing the
  // pointer each time.
  FieldRefSearchCounts ignored;
  // Both flags are cleared first, so a press left over from an earlier operation is not carried
  // into this search.
  SetStopFlag(0);
  SetCancelFlag(0);
  // A local object, so the cursor lasts until the search is over, on whichever way the function is
  // left.
  BusyCursor busy;
  return FieldRefSearch(control, subject, checks, counts ? *counts : ignored).Run();
}

}  // namespace veltrane
