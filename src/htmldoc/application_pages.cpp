/*
 * Documents applications as a home page with one row per application, a page for each, and
 * optionally the pages of their forms. WriteApplicationsHTML fetches all named applications at
 * once, then its row callback reads one application's state, builds the row and writes the page.
 * That order matters: the page shows the state stored by ReadState, and it links only form pages
 * that are already in the folder. ApplicationFormsOf decodes the reference list for both the form
 * export and the page rows.
 */
#include "htmldoc/application_pages.h"

#include "arapi/ar_operations.h"
#include "arapi/server_session.h"
#include "common/operation_flags.h"
#include "common/texts/time_texts.h"
#include "htmldoc/container_objects.h"
#include "htmldoc/form_pages.h"
#include "htmldoc/home_pages.h"
#include "htmldoc/html_pieces.h"
#include "htmldoc/page_names.h"

namespace veltrane {
namespace {

// The applications that one get-several call returned, each with its state once it is read.
class ApplicationObjects final : public ContainerObjects {
 public:
  // The two marker types say what role a form has, and the schema references carry the forms;
  // ApplicationFormsOf needs both to pair them up.
  ApplicationObjects(const arapi::ARControlStruct& control, const arapi::ARGroupInfoList& groups)
      : ContainerObjects(control, groups,
                         {arapi::AR_CONTAINER_APPLICATION,
                          "Application Attributes",
                          {arapi::AR_REFERENCE_SCHEMA, arapi::AR_REFERENCE_APPLICATION_PRIMARY_FORM,
                           arapi::AR_REFERENCE_APPLICATION_FORM},
                          true}) {}

  // Reads the application's state; a failed call leaves it empty.
  const std::string& ReadState(int i) {
    // The state goes into a slot with the application's index. The list is sized to Count on the
    // first call and keeps that size, so references returned for other applications stay valid.
    std::string state;
    arapi::ARControlStruct control = Control();
    arapi::ARStatusList status;
    arapi::ARGetApplicationState(&control, Name(i), &state, &status);
    m_states.resize(static_cast<std::size_t>(Count()));
    return m_states[static_cast<std::size_t>(i)] = std::move(state);
  }

  // The application's forms, its primary forms first.
  std::vector<std::string> Forms(int i) const {
    // Appends the ordinary forms to the primary ones in the local copy, so primary A with forms B
    // and C gives A, B, C.
    ApplicationForms forms = ApplicationFormsOf(References(static_cast<std::size_t>(i)));
    forms.primary.insert(forms.primary.end(), forms.forms.begin(), forms.forms.end());
    return forms.primary;
  }

 protected:
  // Shows the state only if ReadState has stored one. Both an application not read yet and an
  // empty state give no row.
  std::string LeadRows(std::size_t at) const override {
    if (at >= m_states.size() || m_states[at].empty()) return {};
    return AttributeRow("State", m_states[at], {});
  }

  // A form links its page when the forms option is on and its page is there.
  std::string KindRows(std::size_t at, const PageLinks& links) const override {
    const ApplicationForms forms = ApplicationFormsOf(References(at));
    // This form is left out of the ordinary rows below, so it is not shown twice. With primary A
    // and forms A and B, the rows are Primary Form A and Form B.
    const std::string primary = forms.primary.empty() ? std::string() : forms.primary.back();
    std::string rows;
    for (const std::string& form : forms.primary) {
      rows += AttributeRow("Primary Form", form, FormPage(form, links));
    }
    for (const std::string& form : forms.forms) {
      if (form != primary) rows += AttributeRow("Form", form, FormPage(form, links));
    }
    return rows;
  }

 private:
  // Asks the folder instead of a list of exported forms, which is why the caller can leave the
  // forms of PageLinks null.
  static std::string FormPage(const std::string& form, const PageLinks& links) {
    return links.PageIfThere(ObjectPageName(ObjectType::Forms, form));
  }

  std::vector<std::string> m_states;
};

// Writes the application's page, after the pages of its forms when the forms option is on.
void WriteApplicationPage(ExportFolder& folder, ApplicationObjects& applications, int i,
                          const arapi::ARControlStruct& control, const HtmlSettings& settings,
                          const arapi::ARGroupInfoList& groups) {
  const std::string& name = applications.Name(i);
  const std::string page = ObjectPageName(ObjectType::Applications, name);
  // A page found in the folder is left as it is, and the forms of that application are not written
  // on this path either.
  if (folder.FoundExisting(page, name)) return;
  PageFile file(folder, page, name);
  if (!file.IsOpen()) return;
  const std::vector<std::string> forms = applications.Forms(i);
  // Has to come before PageBody, because the form rows get their links from pages that exist at
  // that moment.
  if (!forms.empty() && settings.forms != 0) {
    WriteFormPagesHTML(folder, control, forms, settings, groups);
  }
  PageTop top{
      name, name, "Object Type: Application", ServerText(control.server), {{kHomePage, "HOME"}}};
  file.Write(HTMLPageTop(top, settings));
  PageLinks links{settings.forms != 0, nullptr, settings.fields, &folder};
  file.Write(applications.PageBody(i, links));
  file.Write(HTMLPageFrame(false, "", settings));
  // Reached only after the closing part of the page has been written.
  file.Commit();
}

}  // namespace

// Reads the list as pairs: a marker, then the entry that names the form. For primary marker, A,
// form marker, B, the loop takes A at index 1 and B at index 3, giving primary A and forms B. The
// marker's own name is not used, and entries outside a pair are skipped.
ApplicationForms ApplicationFormsOf(const arapi::ARReferenceList& references) {
  ApplicationForms forms;
  const std::vector<arapi::ARReferenceStruct>& list = references.referenceList;
  for (std::size_t k = 0; k < list.size(); ++k) {
    const std::uint32_t type = list[k].type;
    if (type != arapi::AR_REFERENCE_APPLICATION_PRIMARY_FORM &&
        type != arapi::AR_REFERENCE_APPLICATION_FORM) {
      continue;
    }
    // A marker in last place has no form after it, and reading on would go past the end.
    if (k + 1 >= list.size()) break;
    // Moves the loop index onto the form's entry, so the next round starts behind the pair.
    const std::string& form = list[++k].name;
    (type == arapi::AR_REFERENCE_APPLICATION_PRIMARY_FORM ? forms.primary : forms.forms)
        .push_back(form);
  }
  return forms;
}

int WriteApplicationsHTML(ExportFolder& folder, arapi::ARControlStruct control,
                          const std::vector<std::string>& names, const HtmlSettings& settings,
                          const arapi::ARGroupInfoList& groups) {
  const arapi::ServerCallBatch batch;
  // Clears both flags so that a Stop or Cancel from an earlier operation does not carry over into
  // this export.
  SetStopFlag(0);
  SetCancelFlag(0);
  // To FetchContainers an empty list means every application, so it must not get that far.
  if (names.empty()) return 0;
  if (folder.FoundExisting(kHomePage)) return 1;
  FetchedObjects fetched =
      FetchContainers(std::make_unique<ApplicationObjects>(control, groups), names, nullptr);
  // A failure is noted but does not end the export; whatever applications did arrive are still
  // written.
  if (!fetched.failure.empty()) folder.Tally().serverFailure = fetched.failure;
  std::vector<std::string>& missing = folder.Tally().namesMissing;
  missing.insert(missing.end(), fetched.missing.begin(), fetched.missing.end());
  // The cast holds because FetchContainers hands back the very object it was given.
  auto& applications = static_cast<ApplicationObjects&>(*fetched.objects);
  if (applications.Count() == 0) return 0;

  static const HomePageTexts texts{"Application List",
                                   "Object Type: Applications",
                                   {"Name", "State", "Modified", "Modified By"},
                                   "Applications",
                                   "application"};
  return WriteHomePage(
      folder, texts, applications.Count(),
      [&](int i) -> std::string {
        // An entry of another container type gives an empty row text and no page.
        if (!applications.Exists(i)) return {};
        // Must precede WriteApplicationPage, whose State row comes from the value stored here. The
        // same value fills the State cell, placed ahead of the two cells from ListCells to match
        // the headings.
        const std::string& state = applications.ReadState(i);
        const std::string& name = applications.Name(i);
        const std::string row = HTMLListRowStart(i) +
                                HTMLNameCell(ObjectPageName(ObjectType::Applications, name), name) +
                                HTMLCell(state) + applications.ListCells(i) + HTMLListRowEnd();
        WriteApplicationPage(folder, applications, i, control, settings, groups);
        return row;
      },
      settings, control.server);
}

}  // namespace veltrane
