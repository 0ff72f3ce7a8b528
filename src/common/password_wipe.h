#pragma once
// Overwrites passwords in memory once they are no longer needed, so that a copy left behind
// in freed memory does not give them away.

#include <string>

#include "arvocab/ar_types.h"

namespace veltrane {

/// Overwrites every character of text with zeros, then empties it.
void WipeText(std::string& text);

/// Overwrites the password field of the control record with zeros.
void WipePassword(arapi::ARControlStruct& control);

}  // namespace veltrane
