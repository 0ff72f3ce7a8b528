#pragma once
// The two process-wide flags that carry the person's Stop or Cancel out of a long operation to
// the code that called it. Both are 0 at start; a long operation sets both to 0 before it
// begins and one of them to 1 when its progress window reports that button.

namespace veltrane {

/// Stores the stop flag; returns value.
int SetStopFlag(int value);
/// Stores the cancel flag; returns value.
int SetCancelFlag(int value);
int GetStopFlag();
int GetCancelFlag();

}  // namespace veltrane
