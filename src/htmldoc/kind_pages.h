#pragma once
// The two shapes every kind's HTML writers follow. A list export writes the list page of the
// objects a person selected in a result list and one page per object, with the progress window,
// Stop and Cancel. A per-form list writes the list page of one form's objects of a kind and
// their pages, for the documentation of whole forms. A kind gives its texts and its fetched
// objects; the shapes do the rest.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "common/object_type.h"
#include "common/texts/time_texts.h"
#include "htmldoc/html_settings.h"
#include "htmldoc/page_files.h"

namespace veltrane {

/// The texts of one kind's pages.
struct KindPageTexts {
  ObjectType type = ObjectType::None;
  std::string listTitle;             ///< "Active Link List"
  std::string listTypeText;          ///< "Object Type: Active Links"
  std::string objectTypeText;        ///< "Object Type: Active Link"
  std::vector<std::string> columns;  ///< the list's captions, "Name" first
  std::string footNoun;              ///< "Active Links": the foot reads "Active Links on <server>"
  std::string progressNoun;          ///< "active link": "Writing active link 3 of 10"
};

/// How the attribute rows of an object page may link other pages of the export: per-form lists
/// link, list exports do not.
struct PageLinks {
  bool enabled = false;
  const std::vector<std::string>* forms = nullptr;  ///< the forms the export documents (or none)
  int fields = 0;                                   ///< the settings' fields switch
  const ExportFolder* folder = nullptr;
  int menus = 0;  ///< the settings' menus switch
  /// The place in forms of the form whose lists are written, which most rows link; none: no
  /// such form.
  std::size_t formIndex = static_cast<std::size_t>(-1);

  /// The page of a form when links are on and the export documents it; else empty.
  std::string FormPage(const std::string& formName) const;
  /// page when links are on and the page is in the folder or being written; else empty.
  std::string PageIfThere(const std::string& page) const;
};

/// One kind's objects as the server returned them, in its order.
class KindObjects {
 public:
  virtual ~KindObjects() = default;
  virtual int Count() const = 0;
  /// Whether object i gets its row and its page (false: the server does not have it).
  virtual bool Exists(int i) const = 0;
  /// The object's name (for one that does not exist, the name asked for).
  virtual const std::string& Name(int i) const = 0;
  /// The object's page; by default the type's prefix and the safe name.
  virtual std::string PageName(int i, ObjectType type) const;
  /// The cells of the object's list row after its name cell.
  virtual std::string ListCells(int i) const = 0;
  /// The object page's body: the attributes box and the boxes after it.
  virtual std::string PageBody(int i, const PageLinks& links) const = 0;

 protected:
  /// An object's change time as the pages show it (ChangeTimeText's text); the offset of local
  /// time is worked out once for all the objects' times of one stretch of summer or winter.
  std::string TimeText(std::uint32_t value) const { return m_times.Format(value); }

 private:
  mutable TimestampFormatter m_times;
};

/// What a fetch gave: the objects, or why the server could not give them.
struct FetchedObjects {
  std::unique_ptr<KindObjects> objects;
  std::string failure;               ///< the server's message when the fetch failed
  std::vector<std::string> missing;  ///< names asked for that the objects leave out
};
using ObjectFetch = std::function<FetchedObjects()>;

/// The failure text of a fetch call's status list: its first message's number and text; empty
/// when the call succeeded.
std::string FailureOf(const arapi::ARStatusList& status);

/// The list export writer: when the folder has the kind's list page, 1 and nothing written (the
/// fetch is not run); else fetch; none returned, 0; else the list page and the pages of the
/// objects that exist (a page already in the folder is left as it is), with the progress window
/// over names names. Cancel: 0, and every page of this export is removed; Stop: the list page
/// with the objects written so far. 1 otherwise, also when the list page cannot be written
/// (the tally of folder tells what happened).
int WriteListExport(ExportFolder& folder, const KindPageTexts& texts, const ObjectFetch& fetch,
                    int names, const HtmlSettings& settings, const std::string& serverName);

/// The per-form list writer: the page listBaseName + ".html" of the objects the fetch gives for
/// one form, their pages linking as links says, HOME to the home page; no progress window.
/// 1 when the list page is there afterwards (written now, found, or when its file cannot be
/// written), 0 when the fetch returned nothing.
int WriteFormList(ExportFolder& folder, const std::string& listBaseName, const KindPageTexts& texts,
                  const ObjectFetch& fetch, PageLinks links, const HtmlSettings& settings,
                  const std::string& serverName);

}  // namespace veltrane
