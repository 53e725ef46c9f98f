// Single-instance lock: an abstract unix socket named by the title, ":KvMutex"
// and the user id. The holder listens on it; a second instance connects, asks
// the holder to raise its window, and is told to end.
#pragma once

namespace plat {

// Tests give the lock a name of their own so parallel runs never meet.
void SetInstanceLockSuffix(const char* suffix);

// True when this process now holds the lock named `name`. False when another
// process holds it: that process has been asked to raise its window.
bool AcquireInstanceLock(const char* name);
bool HoldsInstanceLock();
void ReleaseInstanceLock();

}  // namespace plat
