/*
 * Fetches active links in bulk and turns them into list rows and detail pages.
 * ActiveLinkObjects::Fetch fills a set of parallel lists in one server call, and the list cells
 * and page bodies are then built from those lists by a shared index. The named export passes its
 * names straight to that fetch, while the export for one form first asks the server which active
 * links the form has. Fetch must run before the index-based accessors, since they read the lists
 * without checking bounds.
 */
#include "htmldoc/active_link_pages.h"

#include "arapi/ar_operations.h"
#include "common/texts/time_texts.h"
#include "htmldoc/form_field_names.h"
#include "htmldoc/html_pieces.h"
#include "htmldoc/page_names.h"
#include "htmldoc/run_if_texts.h"
#include "htmldoc/workflow_texts.h"
#include "loaders/active_link_code_texts.h"

namespace veltrane {
namespace {

// The active links that one get-several call returned, in its lists.
class ActiveLinkObjects final : public KindObjects {
 public:
  // Only stores its arguments and prepares the lookups; Count is 0 until Fetch has filled the
  // lists. The groups are held by reference and must outlive this object.
  ActiveLinkObjects(const arapi::ARControlStruct& control, const arapi::ARGroupInfoList& groups)
      : m_control(control),
        m_groups(groups),
        m_fieldNames(control),
        m_runIfTexts(control, RunIfTexts::Kind::ActiveLink) {}

  // Fetches the named active links; the server's message when the call failed.
  std::string Fetch(const std::vector<std::string>& names) {
    // Each output list is filled in step, so entry i of every list describes the same active link.
    // The null arguments are results these pages do not use.
    arapi::ARNameList asked{names};
    arapi::ARStatusList status;
    arapi::ARGetMultipleActiveLinks(&m_control, 0, &asked, &m_exists, &m_names, &m_orders, &m_forms,
                                    &m_groupIds, &m_executeMasks, &m_controlFields, &m_focusFields,
                                    &m_enables, &m_queries, &m_ifActions, &m_elseActions,
                                    &m_helpTexts, &m_timestamps, nullptr, &m_lastChanged,
                                    &m_diaries, nullptr, nullptr, nullptr, &status);
    // The pages name the control and focus fields of the active links' first forms: each
    // form's are read together.
    for (int i = 0; i < Count(); ++i) {
      const std::size_t at = Index(i);
      // Skips entries that do not exist and those without a form list, so that the lookups below
      // have a form to work with.
      if (!Exists(i) || at >= m_forms.nameListList.size()) continue;
      const std::vector<std::string>& forms = m_forms.nameListList[at].nameList;
      if (forms.empty()) continue;
      // Only the first form is used, because PageBody resolves both ids against the first form as
      // well. For an active link on forms A and B with control field 0 and focus field 536870913,
      // just 536870913 is announced, for form A.
      for (const std::uint32_t id :
           {m_controlFields.unsignedIntList[at], m_focusFields.unsignedIntList[at]}) {
        if (id != 0) m_fieldNames.Expect(forms.front(), static_cast<std::int32_t>(id));
      }
    }
    // The lists stay in place when the call failed, so the caller gets both the message and
    // whatever was returned.
    return FailureOf(status);
  }

  // Counts returned entries, including those for which Exists is false; callers have to test
  // Exists before using an entry.
  int Count() const override { return static_cast<int>(m_names.numItems()); }
  bool Exists(int i) const override { return m_exists.booleanList[Index(i)] != 0; }
  const std::string& Name(int i) const override { return m_names.nameList[Index(i)]; }

  // The cells follow the headings State, Order, Modified and Modified By of ActiveLinkPageTexts;
  // the two must be changed together.
  std::string ListCells(int i) const override {
    const std::size_t at = Index(i);
    return HTMLCell(StateText(at)) + HTMLCell(std::to_string(m_orders.unsignedIntList[at])) +
           HTMLCell(TimeText(m_timestamps.timestampList[at])) +
           HTMLCell(m_lastChanged.nameList[at]);
  }

  // Builds the attribute table first, then permissions, help text and change history. Rows inside
  // the table must be appended before HTMLAttributesEnd.
  std::string PageBody(int i, const PageLinks& links) const override {
    const std::size_t at = Index(i);
    const std::vector<std::string>& forms = m_forms.nameListList[at].nameList;
    // Field names and the Run If text are resolved against the first form, even when the active
    // link is attached to several. Without any form the empty string is passed on, and FieldRow
    // then depends on what the lookup returns for it.
    const std::string firstForm = forms.empty() ? std::string() : forms.front();
    std::string body = HTMLAttributesStart("Active Link Attributes");
    AppendAttributeRow(body, "State", StateText(at));
    AppendAttributeRow(body, "Order", std::to_string(m_orders.unsignedIntList[at]));
    for (const std::string& form : forms) {
      AppendAttributeRow(body, "Attached to Form", form, links.FormPage(form));
    }
    const std::uint32_t controlField = m_controlFields.unsignedIntList[at];
    // The control field goes along with the mask, as the text for the execute conditions takes
    // both.
    AppendAttributeRow(body, "Execute On",
                             ActiveLinkExecuteOnText(m_executeMasks.unsignedIntList[at],
                                                     static_cast<std::int32_t>(controlField)));
    body += FieldRow("Button/Menu Field", controlField, firstForm, links);
    body += FieldRow("Field", m_focusFields.unsignedIntList[at], firstForm, links);
    // An empty qualification text gives no row, in the same way as empty action lists below.
    const std::string runIf = m_runIfTexts.Text(firstForm, m_queries.qualifierList[at]);
    if (!runIf.empty()) AppendAttributeRow(body, "Run If", runIf);
    body += ActionsRow("If Actions", m_ifActions.actionListList[at]);
    body += ActionsRow("Else Actions", m_elseActions.actionListList[at]);
    AppendAttributeRow(body, "Modified", TimeText(m_timestamps.timestampList[at]));
    AppendAttributeRow(body, "Modified By", m_lastChanged.nameList[at]);
    body += HTMLAttributesEnd();
    body += HTMLPermissions(GroupNamesText(m_groupIds.internalIdListList[at], m_groups));
    body += HTMLHelpText(m_helpTexts.stringList[at]);
    body += HTMLChangeHistory(m_control, {}, m_diaries.stringList[at]);
    return body;
  }

 private:
  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

  // Only the value 1 counts as enabled; 0 and any other value read as disabled.
  std::string StateText(std::size_t at) const {
    return m_enables.unsignedIntList[at] == 1 ? "Enabled" : "Disabled";
  }

  // The row of a field the active link names by id; none for id 0.
  std::string FieldRow(const char* header, std::uint32_t fieldId, const std::string& form,
                       const PageLinks& links) const {
    // Id 0 means that the active link names no field, so the row is left out. A nonzero id whose
    // name comes back empty still gets a row, but without a link.
    if (fieldId == 0) return {};
    const std::string& name = m_fieldNames.Name(form, static_cast<std::int32_t>(fieldId));
    // A field links its page only where the export writes it: a named field of a documented
    // form.
    const bool linked =
        links.enabled && links.fields != 0 && !name.empty() && !links.FormPage(form).empty();
    // The link target is made from form and field name, which is why an empty name cannot be
    // linked. With the fields option at 0 the name appears as plain text.
    return HTMLAttributeRow(header, name, linked ? FieldPageName(form, name) : std::string());
  }

  // The emptiness test is on the finished markup, not on the action list, so a list that yields no
  // text gets no row either.
  static std::string ActionsRow(const char* header, const arapi::ARActiveLinkActionList& actions) {
    const HtmlMarkup text = ActiveLinkActionsText(actions);
    return text.text.empty() ? std::string() : HTMLAttributeRow(header, text);
  }

  // Own copy, because the server calls take a non-const pointer to the control record.
  arapi::ARControlStruct m_control;
  const arapi::ARGroupInfoList& m_groups;
  // The lists from here to m_diaries are outputs of the one call in Fetch and share its index.
  // Sorting or trimming one of them alone would mix up the attributes of different active links.
  arapi::ARBooleanList m_exists;
  arapi::ARNameList m_names;
  arapi::ARUnsignedIntList m_orders;
  arapi::ARNameListList m_forms;
  arapi::ARInternalIdListList m_groupIds;
  arapi::ARUnsignedIntList m_executeMasks;
  arapi::ARUnsignedIntList m_controlFields;
  arapi::ARUnsignedIntList m_focusFields;
  arapi::ARUnsignedIntList m_enables;
  arapi::ARQualifierList m_queries;
  arapi::ARActiveLinkActionListList m_ifActions;
  arapi::ARActiveLinkActionListList m_elseActions;
  arapi::ARTextStringList m_helpTexts;
  arapi::ARTimestampList m_timestamps;
  arapi::ARNameList m_lastChanged;
  arapi::ARTextStringList m_diaries;
  // Mutable so that the const PageBody and FieldRow can use these lookups even where a lookup
  // changes their state.
  mutable FormFieldNames m_fieldNames;
  mutable RunIfTexts m_runIfTexts;
};

// The fetch happens before the object is moved into the result, as objects is null afterwards. The
// object is handed over even when failure is not empty.
FetchedObjects FetchActiveLinks(const arapi::ARControlStruct& control,
                                const arapi::ARGroupInfoList& groups,
                                const std::vector<std::string>& names) {
  auto objects = std::make_unique<ActiveLinkObjects>(control, groups);
  std::string failure = objects->Fetch(names);
  return {std::move(objects), std::move(failure)};
}

}  // namespace

// Built on first use and kept for the whole run, so the returned reference stays valid.
const KindPageTexts& ActiveLinkPageTexts() {
  static const KindPageTexts texts{ObjectType::ActiveLinks,
                                   "Active Link List",
                                   "Object Type: Active Links",
                                   "Object Type: Active Link",
                                   {"Name", "State", "Order", "Modified", "Modified By"},
                                   "Active Links",
                                   "active link"};
  return texts;
}

int WriteActiveLinksHTML(ExportFolder& folder, arapi::ARControlStruct control,
                         const std::vector<std::string>& names, const HtmlSettings& settings,
                         const arapi::ARGroupInfoList& groups) {
  // Without names there is nothing to ask the server for, so neither a fetch nor a list is
  // started.
  if (names.empty()) return 0;
  return WriteListExport(
      folder, ActiveLinkPageTexts(), [&] { return FetchActiveLinks(control, groups, names); },
      static_cast<int>(names.size()), settings, control.server);
}

int WriteFormActiveLinksHTML(ExportFolder& folder, const std::string& listBaseName,
                             arapi::ARControlStruct control, const std::vector<std::string>& forms,
                             std::size_t formIndex, const HtmlSettings& settings,
                             const arapi::ARGroupInfoList& groups) {
  // An index past the end would make forms[formIndex] in the callback invalid.
  if (formIndex >= forms.size()) return 0;
  // Two steps: the names of the form's active links, then their details. The control record is
  // this function's own copy, which both calls can use.
  const auto fetch = [&]() -> FetchedObjects {
    arapi::ARNameList names;
    arapi::ARStatusList status;
    arapi::ARGetListActiveLink(&control, &forms[formIndex], 0, &names, &status);
    // Covers a failed call as well as a form without active links; the message tells them apart.
    // The objects pointer is null here, unlike in the result of FetchActiveLinks.
    if (names.nameList.empty()) return {nullptr, FailureOf(status)};
    return FetchActiveLinks(control, groups, names.nameList);
  };
  return WriteFormList(folder, listBaseName, ActiveLinkPageTexts(), fetch,
                       PageLinks{true, &forms, settings.fields, &folder, 0, formIndex}, settings,
                       control.server);
}

}  // namespace veltrane
