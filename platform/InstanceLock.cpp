#include "platform/InstanceLock.h"

#include <SDL.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/PlatformInternal.h"

namespace plat {
namespace {

constexpr int requestTimeoutMs = 500;
char lockSuffix[64] = "";
int listenSocket = -1;
std::thread listener;

// Abstract socket address: a leading NUL, then the name; nothing on disk.
socklen_t LockAddress(const char* name, sockaddr_un* address) {
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    char text[sizeof address->sun_path];
    const int length = std::snprintf(text, sizeof text, "%s%u%s", name, static_cast<unsigned>(getuid()), lockSuffix);
    const size_t used = length < 0 ? 0 : std::min(static_cast<size_t>(length), sizeof text - 2);
    std::memcpy(address->sun_path + 1, text, used);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + used);
}

void Listen(int socketFd) {
    for (;;) {
        const int connection = accept(socketFd, nullptr, nullptr);
        if (connection < 0) return;  // the lock was released
        // A client that connects and says nothing must not hold the
        // listener, or releasing the lock would wait for it.
        pollfd wait{connection, POLLIN, 0};
        char request = 0;
        if (poll(&wait, 1, requestTimeoutMs) == 1 && read(connection, &request, 1) == 1 && request == 'R') {
            SDL_Event event{};
            event.type = PostedEventType();
            event.user.code = raiseRequestCode;
            SDL_PushEvent(&event);
        }
        close(connection);
    }
}

}  // namespace

void SetInstanceLockSuffix(const char* suffix) { std::snprintf(lockSuffix, sizeof lockSuffix, "%s", suffix); }

bool AcquireInstanceLock(const char* name) {
    if (listenSocket >= 0) return true;
    sockaddr_un address;
    const socklen_t addressLength = LockAddress(name, &address);
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) return true;  // no lock to be had: run rather than refuse
    if (bind(socketFd, reinterpret_cast<const sockaddr*>(&address), addressLength) == 0 && listen(socketFd, 4) == 0) {
        listenSocket = socketFd;
        listener = std::thread(Listen, socketFd);
        return true;
    }
    // Someone holds the name: ask them to come to the front.
    if (connect(socketFd, reinterpret_cast<const sockaddr*>(&address), addressLength) == 0) {
        const char request = 'R';
        if (write(socketFd, &request, 1) != 1) {
            // The holder went away; it cannot be raised.
        }
    }
    close(socketFd);
    return false;
}

bool HoldsInstanceLock() { return listenSocket >= 0; }

void ReleaseInstanceLock() {
    if (listenSocket < 0) return;
    shutdown(listenSocket, SHUT_RDWR);
    if (listener.joinable()) listener.join();
    close(listenSocket);
    listenSocket = -1;
}

}  // namespace plat
