#pragma once
// Tables of test cases name object types by number; TypeAt turns a number into a type, numbers
// outside the types included (as a damaged file or a bad caller could hand them over).

#include "common/object_type.h"

namespace veltrane::testing {

inline ObjectType TypeAt(int number) { return static_cast<ObjectType>(number); }

}  // namespace veltrane::testing
