// Single-instance lock: an abstract unix socket named by the title, ":KvMutex"
// and the user id. The holder listens on it; a second instance connects, asks
// the holder to raise its window, and is told to end. Each side checks the
// other's user id: a name another user holds is passed over for the next of a
// few alternatives, and another user's request raises nothing. The listener's
// thread never outlives the program, however it ends.
#pragma once

namespace plat {

// Tests give the lock a name of their own so parallel runs never meet; runs of
// the real programs under test set VOLTERN_LOCK_SUFFIX, read when no suffix
// was set here.
void SetInstanceLockSuffix(const char* suffix);

// True when this process now holds the lock named `name`. False when another
// process holds it: that process has been asked to raise its window.
bool AcquireInstanceLock(const char* name);
bool HoldsInstanceLock();
void ReleaseInstanceLock();

}  // namespace plat
