#include "engine/Frame.h"
#include "engine/kvDraw.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "platform/InstanceLock.h"
#include "platform/Messages.h"

// Runs once: a shut-down leaves closeState at 2, and only a shut-down does.
int kvSystem::Shutdown() {
    if (closeState == 2) return 1;
    kvSystem::UnclipCursor();
    kvDraw::FreeFontBlock();
    kvSound::Release();
    kvDraw::Release();
    if (plat::HoldsInstanceLock()) plat::ReleaseInstanceLock();
    if (closeState == 0) plat::PostMessage(plat::msgClose, 0, 0);
    closeState = 2;
    return 1;
}
