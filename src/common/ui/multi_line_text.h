#pragma once
// Filling the read-only multi-line edits of the program's pages, which may hold texts of many
// thousand characters in one paragraph.

#include <string_view>

class wxTextCtrl;

namespace veltrane {

/// Replaces the edit's text by text (UTF-8) without a change event, as ChangeValue does, but
/// without laying the text out at the size the edit has before it first shows: GTK lays out the
/// paragraph of the insertion point whenever that moves, and an edit that has not shown yet is
/// a pixel or so wide, so that a long paragraph would take seconds, broken after every word.
void ChangeMultiLineText(wxTextCtrl* edit, std::string_view text);

}  // namespace veltrane
