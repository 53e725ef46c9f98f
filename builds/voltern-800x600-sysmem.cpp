#include "engine/Frame.h"
#include "engine/ScreenLayout.h"

int main() {
    SelectLayout(*FindLayout("800x600-sysmem"));
    return WinMain();
}
