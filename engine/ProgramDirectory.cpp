#include "engine/kvSystem.h"
#include "platform/SystemServices.h"

namespace {
char programDirectory[256];
}

const char* kvSystem::ExeDirectory() {
    plat::ProgramDirectory(programDirectory, sizeof programDirectory);
    return programDirectory;
}
