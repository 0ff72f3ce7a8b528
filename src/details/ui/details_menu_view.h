#pragma once
// The menu details window: Change History and Help Text of one character menu.

#include "details/ui/details_view.h"

namespace veltrane {

class DetailsMenuView : public DetailsView {
 public:
  DetailsKind Kind() const override { return DetailsKind::Menu; }

 protected:
  void CreatePages() override;
  bool LoadObject() override;

 private:
  wxDECLARE_DYNAMIC_CLASS(DetailsMenuView);
};

}  // namespace veltrane
