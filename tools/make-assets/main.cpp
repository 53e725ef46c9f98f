// make-assets: writes stand-ins for every picture, sound effect and song the
// game opens into the asset folders under the directory it is given.
#include <cstdio>

#include "AssetWriter.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-assets OUTPUT-DIRECTORY\n");
        return 2;
    }
    WriteReport report = WriteAllAssets(argv[1]);
    std::printf("make-assets: %d files written under %s\n", report.written, argv[1]);
    return report.failed == 0 ? 0 : 1;
}
