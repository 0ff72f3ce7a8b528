/*
 * Keeps the current port in one global pointer it does not own; nested ScopedUi objects must end
 * in reverse order.
 */
#include "common/ui_port.h"

#include <cstdio>
#include <cstdlib>

namespace veltrane {
namespace {
Ui* g_current = nullptr;
}

Ui& CurrentUi() {
  if (g_current == nullptr) {
    std::fputs("Veltrane: no user interface installed\n", stderr);
    std::abort();
  }
  return *g_current;
}

ScopedUi::ScopedUi(Ui& ui) : m_previous(g_current) { g_current = &ui; }

ScopedUi::~ScopedUi() { g_current = m_previous; }

}  // namespace veltrane
