#pragma once
// The fifteen usage tips of the tip-of-the-day dialog.

#include <array>
#include <string>
#include <string_view>

namespace veltrane {

/// How many tips there are; tips are numbered from 1.
inline constexpr int kTipCount = 15;

/// The tips in order, each a heading, "\r\n" and the body.
const std::array<std::string_view, kTipCount>& TipTexts();

/// The text of tip number (1 to kTipCount); the number is brought into range first
/// (WrapTipNumber).
std::string_view TipText(int number);

/// The dialog's caption while tip number is shown: "Veltrane Tips and Tricks     Tip: 3 of 15".
std::string TipCaption(int number);

/// A tip number brought into 1 to kTipCount as the buttons step: above the last it becomes 1,
/// below 1 it becomes the last.
int WrapTipNumber(int number);

}  // namespace veltrane
