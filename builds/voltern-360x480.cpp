#include "engine/Frame.h"
#include "engine/ScreenLayout.h"

int main() {
    SelectLayout(*FindLayout("360x480"));
    return WinMain();
}
