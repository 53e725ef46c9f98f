#include "engine/Frame.h"
#include "engine/ScreenLayout.h"

int main() {
    SelectLayout(*FindLayout("360x600-sysmem"));
    return WinMain();
}
