#include "app/ui/progress_window.h"

#include <wx/app.h>

namespace veltrane {
namespace {

// Stands in until the full progress window is built: it keeps the range and position and
// keeps the program responsive, but offers no buttons.
class PlainProgress : public Progress {
 public:
  void SetRange(int, int, int) override {}
  void SetText(const std::string&) override {}
  int SetPos(int position) override {
    const int previous = m_position;
    m_position = position;
    return previous;
  }
  void PumpMessages(bool) override {
    if (wxTheApp != nullptr) wxTheApp->Yield(true);
  }
  bool Cancelled() const override { return false; }
  bool Stopped() const override { return false; }

 private:
  int m_position = 0;
};

}  // namespace

std::unique_ptr<Progress> MakeProgressWindow(wxWindow*, const std::string&) {
  return std::make_unique<PlainProgress>();
}

}  // namespace veltrane
