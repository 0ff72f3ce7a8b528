#pragma once
// The active link details window: General, Actions, Permissions, Change History and Help Text.

#include "details/ui/details_view.h"

namespace veltrane {

class DetailsActivelinkView : public DetailsView {
 public:
  DetailsKind Kind() const override { return DetailsKind::ActiveLink; }

 private:
  wxDECLARE_DYNAMIC_CLASS(DetailsActivelinkView);
};

}  // namespace veltrane
