#pragma once
// Text on its way into a page. Every text that comes from the server or the person (names, help
// texts, qualifications, diaries, cells, titles) is escaped, so it reads as it is and can neither
// break the page nor bring markup or script into it; link targets are written as URI
// references to the page files.

#include <string>
#include <string_view>

namespace veltrane {

/// Markup the program made itself (such as numbered lines joined by line breaks), written into
/// a page unchanged. Texts from anywhere else go in as plain text and are escaped.
struct HtmlMarkup {
  std::string text;
};

/// text as page content: & < > " as entity references, bytes that are not UTF-8 and control
/// characters that a page cannot hold (all below 32 but tab, line feed and carriage return) as
/// U+FFFD.
std::string EscapeHtml(std::string_view text);

/// Appends text to out escaped as EscapeHtml escapes it.
void AppendEscapedHtml(std::string& out, std::string_view text);

/// The value of an href for a page file of the export folder: the file name as a relative URI
/// reference (letters, digits and -._~!$'()*+,;=@ stay; every other byte, blanks, colons, %, #, &
/// and non-ASCII letters included, as %XX).
std::string PageHref(std::string_view pageName);
/// Appends PageHref(pageName) to out. Its bytes need no escaping in an attribute value.
void AppendPageHref(std::string& out, std::string_view pageName);

/// text with every line feed that has no carriage return before it preceded by one: the line
/// ends of the pages on disk.
std::string WithCrLf(std::string_view text);

}  // namespace veltrane
