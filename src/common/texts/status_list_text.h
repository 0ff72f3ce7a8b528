#pragma once
// The text the "Status List" dialog shows for the messages of a failed AR call.

#include <string>

#include "arvocab/ar_types.h"

namespace veltrane {

/// The dialog's text: the first message always, each later one only when it is an ERROR or a
/// FATAL, each as a block of CR LF lines between two lines of 89 dashes; with the additional
/// information (the statement or the operation's name) in every block when it is not empty.
/// An absent message or appended text reads "(null)".
std::string StatusListText(const arapi::ARStatusList& status,
                           const std::string& additionalInformation);

/// Shows the "Status List" dialog for status through the installed Ui, then releases status.
void ShowStatusList(arapi::ARStatusList& status, const std::string& additionalInformation);

}  // namespace veltrane
