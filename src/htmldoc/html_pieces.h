#pragma once
// The pieces every page of the HTML export is made of: head and foot, summary, navigation,
// list table, attributes table and the permissions, help text and change history boxes. Each
// returns its finished markup; plain texts given to them are escaped (html_text.h). The pages
// are XHTML 1.0 Strict in UTF-8, styled by "veltrane.css" beside them through a fixed set of ids
// and classes.

#include <string>
#include <string_view>
#include <vector>

#include "arvocab/ar_types.h"
#include "htmldoc/html_settings.h"
#include "htmldoc/html_text.h"

namespace veltrane {

/// The style sheet every page links.
inline constexpr const char* kStyleSheet = "veltrane.css";

/// With head set: the page head (document type, head with the title, the opening of the body
/// and the wrapper, and the banner when settings.includeBanner is on, with the title and sub
/// title that are not empty). With head clear: the page foot (the credit paragraph, the end of
/// the wrapper, body and page); title is not read.
std::string HTMLPageFrame(bool head, std::string_view title, const HtmlSettings& settings);

/// The credit paragraph of the page foot, which links the program's web site.
std::string HTMLFooter();

/// The summary block: the object's name (empty on list pages), its type text ("Object Type:
/// Active Link") and the server text ("Server: name").
std::string HTMLSummary(std::string_view objectName, std::string_view objectTypeText,
                        std::string_view serverText);

/// "Server: " and the server's name, as the summary shows it.
std::string ServerText(std::string_view serverName);

/// One item of the navigation list: the page it links and its label.
struct NavigationItem {
  std::string page;
  std::string label;
};

/// The navigation block with its list of items; with no item, the block without a list.
std::string HTMLNavigation(const std::vector<NavigationItem>& items);

/// What stands at the top of every page: the summary and the navigation as the page layout of
/// settings places them.
struct PageTop {
  std::string title;       ///< the page's title
  std::string objectName;  ///< the summary's object name (empty on list pages)
  std::string typeText;    ///< the summary's type text
  std::string serverText;  ///< the summary's server text
  std::vector<NavigationItem> navigation;
};

/// The head with the title, then the summary (when settings.includeSummary is on) before or
/// after the navigation (as settings.summaryBeforeNavigation says).
std::string HTMLPageTop(const PageTop& top, const HtmlSettings& settings);

/// The start of a list table up to its foot row: one header cell per caption, then the foot
/// row with footText in its one cell.
std::string HTMLListTableStart(const std::vector<std::string>& captions, std::string_view footText);
/// The start of a list row: "listtablesodd" for even positions (counted from 0), else
/// "listtableseven".
std::string HTMLListRowStart(int position);
/// A list cell whose text links page.
std::string HTMLNameCell(std::string_view page, std::string_view text);
/// A list cell; lineEnd puts a line break after it.
std::string HTMLCell(std::string_view text, bool lineEnd = true);
/// The end of a list row.
std::string HTMLListRowEnd();
/// The end of a list table.
std::string HTMLListTableEnd();

/// The start of the attributes box with its title paragraph ("Active Link Attributes") and
/// table.
std::string HTMLAttributesStart(std::string_view title);
/// One row of the attributes table; the value links href when href is not empty.
std::string HTMLAttributeRow(std::string_view header, std::string_view value,
                             std::string_view href = {});
/// The same with a value the program made as markup.
std::string HTMLAttributeRow(std::string_view header, const HtmlMarkup& value);
/// HTMLAttributeRow appended to text, which a page's rows share.
void AppendAttributeRow(std::string& text, std::string_view header, std::string_view value,
                        std::string_view href = {});
void AppendAttributeRow(std::string& text, std::string_view header, const HtmlMarkup& value);
/// The end of the attributes table and box.
std::string HTMLAttributesEnd();

/// The permissions box with text; empty when text is empty.
std::string HTMLPermissions(std::string_view text);
/// The help text box with text; empty when text is empty.
std::string HTMLHelpText(std::string_view text);

/// The change history box of a decoded diary: per entry its user, its time (FormatTimestamp)
/// and its text with line breaks kept, entries separated by a rule; empty when the diary has no
/// entry.
std::string HTMLChangeHistory(const arapi::ARDiaryList& diary);
/// The same for a raw diary text, decoded by the server (empty when it has no entry or cannot
/// be decoded).
std::string HTMLChangeHistory(arapi::ARControlStruct control, arapi::ARStatusList status,
                              const std::string& changeDiary);

}  // namespace veltrane
