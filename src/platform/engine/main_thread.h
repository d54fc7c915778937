#pragma once

namespace velmor {

// The main thread is the one that created the first engine (or first asked).
void MarkMainThread();
bool IsMainThread();

}  // namespace velmor
