#include "common/password_wipe.h"

#include <sodium.h>

namespace veltrane {

// sodium_memzero is not optimised away, unlike a plain memset of memory about to be freed. The
// whole capacity is wiped: a string that once was longer keeps old characters past its end.
void WipeText(std::string& text) {
  text.resize(text.capacity());
  sodium_memzero(text.data(), text.size());
  text.clear();
}

void WipePassword(arapi::ARControlStruct& control) {
  sodium_memzero(control.password, sizeof control.password);
}

}  // namespace veltrane
