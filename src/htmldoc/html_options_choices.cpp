/*
 * Turns the export options into the two lists of check rows a dialog shows, and the rows back into
 * options. Two constant tables tie each caption and help text to one switch of HtmlSettings
 * through a member pointer. The constructor builds the rows from these tables, SetChecked changes
 * the marks, and Collect walks the same tables again. A row is matched to its switch by position
 * alone, so the rows must keep the order and number of their table.
 */
#include "htmldoc/html_options_choices.h"

#include <array>

namespace veltrane {
namespace {

using SwitchMember = std::int32_t HtmlSettings::*;

struct RowText {
  // Must not stay null: RowsOf builds a std::string from it. An array size larger than the list of
  // entries would leave null captions and help texts at the end.
  const char* caption;
  SwitchMember member;
  const char* help;
};

// The order here is the order of the row numbers given to SetChecked and HelpText. The options
// file has its own order, so moving an entry does not change the file format.
constexpr std::array<RowText, 9> kObjectRows = {{
    {"Forms", &HtmlSettings::forms,
     "(Applications  only) Form list and details. Note that if Forms is unchecked, all other "
     "options will be ignored due to the lack of \"live\" links."},
    {"Active Links", &HtmlSettings::activeLinks,
     "Active Link list and details. Note that links to trigger fields will not be \"live\" "
     "unless the Fields option is checked."},
    {"Filters", &HtmlSettings::filters, "Filter list and details."},
    {"Escalations", &HtmlSettings::escalations, "Escalation list and details."},
    {"Active Link Guides", &HtmlSettings::activeLinkGuides,
     "Active Link Guide list and details. Note that links to Active Links will not be \"live\" "
     "unless the Active Links option is checked."},
    {"Filter Guides", &HtmlSettings::filterGuides,
     "Filter Guide list and details. Note that links to Filters will not be \"live\" unless the "
     "Filters option is checked."},
    {"Web Services", &HtmlSettings::webServices, "Web Service list and details."},
    {"Menus", &HtmlSettings::menus, "Menu list and details."},
    {"Fields", &HtmlSettings::fields,
     "Field list and details. Note that links to menus will not be \"live\" unless the Menus "
     "option is checked."},
}};

constexpr std::array<RowText, 3> kLayoutRows = {{
    {"Include Banner", &HtmlSettings::includeBanner,
     "Banner is placed at the top of each HTML document. You may alter the Banner by changing "
     "the Title and Sub Title, and by adding your own logo via the css file in the export "
     "folder."},
    {"Include Summary", &HtmlSettings::includeSummary,
     "Include the Summary on each HTML document, including object name, object type, server "
     "and timestamp."},
    {"Summary Before Navigation", &HtmlSettings::summaryBeforeNavigation,
     "Place the Summary section before the Navigation section."},
}};

template <std::size_t N>
std::vector<OptionRow> RowsOf(const std::array<RowText, N>& texts, const HtmlSettings& settings,
                              bool greyed) {
  std::vector<OptionRow> rows;
  for (const RowText& text : texts) {
    // The member access binds first, so this reads settings through text.member. A nonzero switch
    // such as 5 shows as checked.
    rows.push_back({text.caption, text.help, settings.*text.member != 0, greyed});
  }
  return rows;
}

template <std::size_t N>
void CollectInto(const std::array<RowText, N>& texts, const std::vector<OptionRow>& rows,
                 HtmlSettings& settings) {
  // Stores exactly 1 or 0, so a switch loaded as 5 and left checked comes back as 1. Reads N rows
  // without a bounds check.
  for (std::size_t i = 0; i < N; ++i) settings.*texts[i].member = rows[i].checked ? 1 : 0;
}

}  // namespace

HtmlOptionsChoices::HtmlOptionsChoices(const HtmlSettings& settings, bool objectOptionsDisabled)
    : title(settings.title),
      subTitle(settings.subTitle),
      m_objects(RowsOf(kObjectRows, settings, objectOptionsDisabled)),
      m_layout(RowsOf(kLayoutRows, settings, false)) {}

const std::vector<OptionRow>& HtmlOptionsChoices::Rows(OptionList list) const {
  return list == OptionList::Objects ? m_objects : m_layout;
}

bool HtmlOptionsChoices::SetChecked(OptionList list, int row, bool checked) {
  std::vector<OptionRow>& rows = list == OptionList::Objects ? m_objects : m_layout;
  // The negative test comes before the cast below, which would turn -1 into a huge index.
  if (row < 0 || row >= static_cast<int>(rows.size())) return false;
  OptionRow& target = rows[static_cast<std::size_t>(row)];
  if (target.greyed) return false;
  target.checked = checked;
  return true;
}

std::string HtmlOptionsChoices::HelpText(OptionList list, int row) const {
  const std::vector<OptionRow>& rows = Rows(list);
  if (row < 0 || row >= static_cast<int>(rows.size())) return {};
  return rows[static_cast<std::size_t>(row)].help;
}

// The nine object rows and three layout rows cover all twelve switches, so no default of the new
// record survives. Greyed rows are collected too, with the marks they were opened with.
HtmlSettings HtmlOptionsChoices::Collect() const {
  HtmlSettings settings;
  CollectInto(kObjectRows, m_objects, settings);
  CollectInto(kLayoutRows, m_layout, settings);
  settings.title = title;
  settings.subTitle = subTitle;
  return settings;
}

}  // namespace veltrane
