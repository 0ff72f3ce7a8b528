#pragma once
// The progress window of long operations.

#include <memory>
#include <string>

#include "app/ui_port.h"

class wxWindow;

namespace veltrane {

/// A progress window titled title, shown and modal over parent until destroyed.
std::unique_ptr<Progress> MakeProgressWindow(wxWindow* parent, const std::string& title);

}  // namespace veltrane
