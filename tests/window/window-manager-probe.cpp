// A small X client for the window cases.
//
//   window-manager-probe managed SECONDS
//       Ends with 0 once the running window manager has taken a fresh window
//       of ours into a frame and shown it, 1 when it has not in SECONDS. A
//       window manager that has announced itself may still drop the maps
//       asked of it while it starts, so a dropped map is asked again.
//   window-manager-probe swallow
//       Becomes a window manager that takes every request and grants none:
//       no window is ever mapped. Prints "ready" once it holds the root
//       window, then one line per request: "map ID" and "raise ID".
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>

namespace {

using SteadyClock = std::chrono::steady_clock;

bool redirectRefused = false;

int NoteRedirectRefused(Display*, XErrorEvent* error) {
    if (error->error_code == BadAccess) redirectRefused = true;
    return 0;
}

// Waits up to `milliseconds` for the next event; false when none came.
bool NextEvent(Display* display, XEvent* event, int milliseconds) {
    if (XPending(display) == 0) {
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        if (poll(&connection, 1, milliseconds) <= 0 || XPending(display) == 0) return false;
    }
    XNextEvent(display, event);
    return true;
}

int WaitManaged(Display* display, int seconds) {
    const Window root = DefaultRootWindow(display);
    const Window probe = XCreateSimpleWindow(display, root, 0, 0, 32, 32, 0, 0, 0);
    XStoreName(display, probe, "window-manager-probe");
    XSelectInput(display, probe, StructureNotifyMask);
    const SteadyClock::time_point deadline = SteadyClock::now() + std::chrono::seconds(seconds);
    bool framed = false;
    while (SteadyClock::now() < deadline) {
        XMapWindow(display, probe);
        XFlush(display);
        // A manager that works frames and maps the window at once; half a
        // second without it means the request was lost.
        const SteadyClock::time_point retry = SteadyClock::now() + std::chrono::milliseconds(500);
        XEvent event;
        while (SteadyClock::now() < retry && NextEvent(display, &event, 50)) {
            if (event.type == ReparentNotify && event.xreparent.window == probe) framed = event.xreparent.parent != root;
            if (event.type == MapNotify && event.xmap.window == probe && framed) {
                XDestroyWindow(display, probe);
                XSync(display, False);
                return 0;
            }
        }
        // Mapped with no frame: no manager held the root yet. Start over.
        XWindowAttributes attributes;
        if (!framed && XGetWindowAttributes(display, probe, &attributes) != 0 && attributes.map_state != IsUnmapped) {
            XUnmapWindow(display, probe);
            XSync(display, False);
        }
    }
    std::fprintf(stderr, "window-manager-probe: no window manager framed and mapped a window in %d s\n", seconds);
    return 1;
}

int Swallow(Display* display) {
    XSetErrorHandler(NoteRedirectRefused);
    XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask);
    XSync(display, False);
    if (redirectRefused) {
        std::fprintf(stderr, "window-manager-probe: another window manager holds the display\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapRequest) {
            std::printf("map 0x%lx\n", event.xmaprequest.window);
        } else if (event.type == ConfigureRequest && (event.xconfigurerequest.value_mask & CWStackMode) != 0 &&
                   event.xconfigurerequest.detail == Above) {
            std::printf("raise 0x%lx\n", event.xconfigurerequest.window);
        }
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool managed = argc == 3 && std::strcmp(argv[1], "managed") == 0;
    const bool swallow = argc == 2 && std::strcmp(argv[1], "swallow") == 0;
    if (!managed && !swallow) {
        std::fprintf(stderr, "usage: window-manager-probe managed SECONDS | swallow\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window-manager-probe: cannot open the display\n");
        return 1;
    }
    const int status = managed ? WaitManaged(display, std::atoi(argv[2])) : Swallow(display);
    XCloseDisplay(display);
    return status;
}
