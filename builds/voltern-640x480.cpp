#include "engine/Frame.h"
#include "engine/ScreenLayout.h"

int main() {
    SelectLayout(*FindLayout("640x480"));
    return WinMain();
}
