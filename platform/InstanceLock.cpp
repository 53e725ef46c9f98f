#include "platform/InstanceLock.h"

#include <SDL.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/PlatformInternal.h"

namespace plat {
namespace {

constexpr int requestTimeoutMs = 500;
// Abstract names have no owner: anyone may take ours first. A name another
// user holds is passed over for the next one, so one instance per user stays
// the rule while the names last, and the game starts even when they do not.
constexpr int nameCount = 8;
char lockSuffix[64] = "";
int listenSocket = -1;
// A plain thread handle, not a std::thread: a forked child inherits the
// handle but not the thread, and a std::thread still joinable at static
// destruction would end that child with std::terminate.
pthread_t listener;
bool listenerRunning = false;
bool releaseAtExitRegistered = false;
pid_t holderProcess = 0;

enum class Holder { none, thisUser, someoneElse };

// Abstract socket address: a leading NUL, then the name; nothing on disk.
// Runs of the real programs under test name their lock in the environment,
// so parallel runs never meet.
socklen_t LockAddress(const char* name, int index, sockaddr_un* address) {
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    const char* environmentSuffix = std::getenv("VOLTERN_LOCK_SUFFIX");
    const char* suffix = lockSuffix[0] != '\0' || environmentSuffix == nullptr ? lockSuffix : environmentSuffix;
    char text[sizeof address->sun_path];
    const unsigned uid = static_cast<unsigned>(getuid());
    const int length = index == 0 ? std::snprintf(text, sizeof text, "%s%u%s", name, uid, suffix)
                                   : std::snprintf(text, sizeof text, "%s%u%s~%d", name, uid, suffix, index);
    const size_t used = length < 0 ? 0 : std::min(static_cast<size_t>(length), sizeof text - 2);
    std::memcpy(address->sun_path + 1, text, used);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + used);
}

bool PeerIsThisUser(int socketFd) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == getuid();
}

void* Listen(void* socketArgument) {
    const int socketFd = static_cast<int>(reinterpret_cast<intptr_t>(socketArgument));
    for (;;) {
        const int connection = accept(socketFd, nullptr, nullptr);
        if (connection < 0) return nullptr;  // the lock was released
        // A client that connects and says nothing must not hold the
        // listener, or releasing the lock would wait for it.
        pollfd wait{connection, POLLIN, 0};
        char request = 0;
        if (PeerIsThisUser(connection) && poll(&wait, 1, requestTimeoutMs) == 1 &&
            read(connection, &request, 1) == 1 && request == 'R') {
            SDL_Event event{};
            event.type = PostedEventType();
            event.user.code = raiseRequestCode;
            SDL_PushEvent(&event);
        }
        close(connection);
    }
}

// Who listens on the name, and if it is this user, asks it to come to the
// front. The connection never blocks: a holder that stops accepting must not
// stop the start.
Holder AskHolderToRaise(const sockaddr_un& address, socklen_t addressLength) {
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socketFd < 0) return Holder::none;
    Holder holder = Holder::none;
    if (connect(socketFd, reinterpret_cast<const sockaddr*>(&address), addressLength) == 0) {
        holder = PeerIsThisUser(socketFd) ? Holder::thisUser : Holder::someoneElse;
        const char request = 'R';
        // A holder that went away meanwhile cannot be raised; nor may its
        // hang-up end this program with SIGPIPE.
        if (holder == Holder::thisUser) send(socketFd, &request, 1, MSG_NOSIGNAL);
    }
    close(socketFd);
    return holder;
}

// The listener's thread is ended and joined also when the program ends
// through exit() without its own shut-down (the display server gone, whose
// library then calls exit). A forked child has no listener of its own and
// leaves its parent's socket be (ReleaseInstanceLock sees to that).
void ReleaseAtExit() { ReleaseInstanceLock(); }

}  // namespace

void SetInstanceLockSuffix(const char* suffix) { std::snprintf(lockSuffix, sizeof lockSuffix, "%s", suffix); }

bool AcquireInstanceLock(const char* name) {
    if (listenSocket >= 0) return true;
    sockaddr_un address;
    int held = -1;
    int socketFd = -1;
    for (int index = 0; index < nameCount; ++index) {
        const socklen_t addressLength = LockAddress(name, index, &address);
        socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socketFd < 0) return true;  // no lock to be had: run rather than refuse
        if (bind(socketFd, reinterpret_cast<const sockaddr*>(&address), addressLength) == 0 &&
            listen(socketFd, 4) == 0) {
            held = index;
            break;
        }
        close(socketFd);
        socketFd = -1;
        // This user's instance has been asked to come to the front. A name
        // someone else holds, or one bound but not listened on, is passed over.
        if (AskHolderToRaise(address, addressLength) == Holder::thisUser) return false;
    }
    if (held < 0) return true;  // every name taken by others: run unlocked
    // This user's instance may hold a later name, taken while an earlier one
    // was someone else's.
    for (int index = held + 1; index < nameCount; ++index) {
        const socklen_t addressLength = LockAddress(name, index, &address);
        if (AskHolderToRaise(address, addressLength) == Holder::thisUser) {
            close(socketFd);
            return false;
        }
    }
    if (pthread_create(&listener, nullptr, Listen, reinterpret_cast<void*>(static_cast<intptr_t>(socketFd))) != 0) {
        close(socketFd);
        return true;  // no listener to be had: run unlocked rather than refuse
    }
    listenSocket = socketFd;
    listenerRunning = true;
    holderProcess = getpid();
    if (!releaseAtExitRegistered) {
        std::atexit(ReleaseAtExit);
        releaseAtExitRegistered = true;
    }
    return true;
}

bool HoldsInstanceLock() { return listenSocket >= 0; }

void ReleaseInstanceLock() {
    if (listenSocket < 0) return;
    // A forked child shares the socket with the holder: shutting it down
    // would end the holder's lock too, and the listener to join is the
    // holder's. The child only drops its own descriptor.
    if (getpid() == holderProcess) {
        shutdown(listenSocket, SHUT_RDWR);
        if (listenerRunning) pthread_join(listener, nullptr);
    }
    listenerRunning = false;
    close(listenSocket);
    listenSocket = -1;
}

}  // namespace plat
