#pragma once
// The About box.

#include <string>

#include "common/ui/bdialog.h"

namespace veltrane {

class CAboutDlg : public CBDialog {
 public:
  explicit CAboutDlg(wxWindow* parent);

  /// The product's web address and the maker's notice, from the profile (section "About").
  static std::string WebAddress();
  static std::string MakerNotice();

 private:
  void OnWebLink(wxCommandEvent& event);
};

}  // namespace veltrane
