/*
 * Keeps two process-wide integers in internal linkage, so other code reaches them only through
 * these setters and getters.
 */
#include "common/operation_flags.h"

namespace veltrane {
namespace {
int g_stopFlag = 0;
int g_cancelFlag = 0;
}  // namespace

int SetStopFlag(int value) { return g_stopFlag = value; }
int SetCancelFlag(int value) { return g_cancelFlag = value; }
int GetStopFlag() { return g_stopFlag; }
int GetCancelFlag() { return g_cancelFlag; }

}  // namespace veltrane
