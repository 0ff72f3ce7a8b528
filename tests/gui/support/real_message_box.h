#pragma once
// The toolkit's own message box, shown for real (inside an AllowRealModalDialogs), answered as
// a person answers it: with a click on its OK button once it is on the screen.

#include <string>

namespace veltrane::gui {

/// Once a message box shows, keeps its text in *text and clicks its OK button; gives up (and
/// fails the test) after timeoutMs. Set it up before the step that shows the box.
void AnswerRealMessageBox(std::string* text, int timeoutMs = 30000);

}  // namespace veltrane::gui
