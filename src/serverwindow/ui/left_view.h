#pragma once
// The server window's view: builds the server window frame (CChildFrame).

#include "app/ui/document_windows.h"

namespace veltrane {

class CChildFrame;

class CLeftView : public CVltView {
 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC*) override {}

 private:
  wxDECLARE_DYNAMIC_CLASS(CLeftView);
};

}  // namespace veltrane
