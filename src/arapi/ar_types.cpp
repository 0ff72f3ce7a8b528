#include "arapi/ar_types.h"
#include "arapi/ar_qualifier.h"
