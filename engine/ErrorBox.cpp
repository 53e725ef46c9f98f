#include <cstdio>

#include "engine/ErrorMessages.h"
#include "engine/kvSystem.h"
#include "platform/SystemServices.h"

int kvSystem::ErrorBox(const char* context, const char* message, int /*code*/) {
    char text[256];
    std::snprintf(text, sizeof text, "%s : %s", context, message);
    kvSystem::Beep();
    plat::ShowMessageBox(errorBoxTitle, text);
    return 0;
}

void kvSystem::Beep() { plat::Beep(); }
