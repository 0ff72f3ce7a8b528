/*
 * Ties each kind of details window to its view class through wxWidgets document templates.
 * Registration and lookup meet only in the text from DetailsKindName, so that text must be unique
 * for each kind. Registration has to come first, since both opening and closing details windows go
 * through the lookup.
 */
#include "details/ui/details_templates.h"

#include "common/ui/document_windows.h"
#include "details/ui/details_activelink_view.h"
#include "details/ui/details_container_views.h"
#include "details/ui/details_doc.h"
#include "details/ui/details_escalation_view.h"
#include "details/ui/details_field_view.h"
#include "details/ui/details_filter_view.h"
#include "details/ui/details_form_view.h"
#include "details/ui/details_guide_views.h"
#include "details/ui/details_image_view.h"
#include "details/ui/details_menu_view.h"
#include "details/ui/details_message_view.h"
#include "details/ui/details_notification_view.h"

namespace veltrane {

void RegisterDetailsTemplates(wxDocManager* manager) {
  struct Step {
    DetailsKind kind;
    // wxWidgets creates the view from this class info, so a view class needs the dynamic class
    // macros and a default constructor.
    wxClassInfo* view;
  };
  // A new kind needs a row here, or DetailsTemplate finds nothing for it. All rows share
  // DetailsDoc as document class; only the view differs.
  const Step steps[] = {
      {DetailsKind::WebService, CLASSINFO(DetailsWebserviceView)},
      {DetailsKind::PackingList, CLASSINFO(DetailsPackinglistView)},
      {DetailsKind::Notification, CLASSINFO(DetailsNotificationView)},
      {DetailsKind::Message, CLASSINFO(DetailsMessageView)},
      {DetailsKind::Menu, CLASSINFO(DetailsMenuView)},
      {DetailsKind::Image, CLASSINFO(DetailsImageView)},
      {DetailsKind::Filter, CLASSINFO(DetailsFilterView)},
      {DetailsKind::FilterGuide, CLASSINFO(DetailsFilterguideView)},
      {DetailsKind::Field, CLASSINFO(DetailsFieldView)},
      {DetailsKind::Escalation, CLASSINFO(DetailsEscalationView)},
      {DetailsKind::Application, CLASSINFO(DetailsApplicationView)},
      {DetailsKind::ActiveLinkGuide, CLASSINFO(DetailsActivelinkguideView)},
      {DetailsKind::ActiveLink, CLASSINFO(DetailsActivelinkView)},
      {DetailsKind::Form, CLASSINFO(DetailsFormView)},
  };
  for (const Step& step : steps) {
    AddDocTemplate(manager, DetailsKindName(step.kind), CLASSINFO(DetailsDoc), step.view);
  }
}

wxDocTemplate* DetailsTemplate(DetailsKind kind) { return FindDocTemplate(DetailsKindName(kind)); }

}  // namespace veltrane
