#include "arvocab/ar_types.h"
#include "arvocab/ar_qualifier.h"
