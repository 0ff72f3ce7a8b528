#pragma once
// A window kind whose contents are not built yet: it opens a child frame titled from its
// document that says what the window will show.

#include "common/ui/document_windows.h"

namespace veltrane {

class PlaceholderView : public VltView {
 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC*) override {}

 protected:
  /// What the finished window will show, in a few words.
  virtual const char* WhatItShows() const = 0;
};

}  // namespace veltrane

/// Declares a placeholder view class that says what it will show.
#define VELTRANE_PLACEHOLDER_VIEW(Name, what)                 \
  class Name : public ::veltrane::PlaceholderView {          \
   protected:                                                 \
    const char* WhatItShows() const override { return what; } \
                                                              \
   private:                                                   \
    wxDECLARE_DYNAMIC_CLASS(Name);                            \
  }
