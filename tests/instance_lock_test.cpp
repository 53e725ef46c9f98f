#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/Frame.h"
#include "engine/kvSystem.h"
#include "platform/InstanceLock.h"
#include "platform/Messages.h"
#include "platform/Window.h"
#include "tests/Headless.h"

namespace {

constexpr unsigned nobody = 65534;
// The names the lock tries in turn: its own, then seven alternatives.
constexpr int lockNames = 8;

// The test process; its children address its lock.
int testProcess = 0;

// The abstract address the lock of the test process uses (the test's own
// suffix, set by StartHeadless), for the calling user's id.
socklen_t LockAddress(int index, sockaddr_un* address) {
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    char name[100];
    const unsigned uid = static_cast<unsigned>(getuid());
    int length = std::snprintf(name, sizeof name, "%s:KvMutex%u:test%d", windowTitle, uid, testProcess);
    if (index > 0) length += std::snprintf(name + length, sizeof name - length, "~%d", index);
    std::memcpy(address->sun_path + 1, name, static_cast<size_t>(length));
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

// Connects to a name of the lock and asks for a raise, as a second instance
// does, then waits (bounded) until the holder has dealt with it and hung up;
// true when the holder took the connection. (A holder may hang up on another
// user before the request is even written.)
bool SendRaiseRequest(const sockaddr_un& address, socklen_t length) {
    const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (socketFd < 0) return false;
    const bool connected = connect(socketFd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    const char request = 'R';
    pollfd hangUp{socketFd, POLLIN, 0};
    char byte = 0;
    if (connected && send(socketFd, &request, 1, MSG_NOSIGNAL) == 1 && poll(&hangUp, 1, 5000) == 1 &&
        read(socketFd, &byte, 1) != 0) {
        // The holder never answers; only its hang-up was awaited.
    }
    close(socketFd);
    return connected;
}

// Another user, in a process of its own, holding the first `names` names of
// this user's lock and counting the raise requests it is sent.
struct Squatter {
    pid_t pid;
    int done;  // closed by the test when it is finished with the squatter
};

void RunSquatter(int names, int ready, int done) {
    sockaddr_un addresses[lockNames];
    socklen_t lengths[lockNames];
    for (int i = 0; i < names; ++i) lengths[i] = LockAddress(i, &addresses[i]);
    if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(100);
    pollfd waits[lockNames + 1];
    for (int i = 0; i < names; ++i) {
        const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (bind(socketFd, reinterpret_cast<sockaddr*>(&addresses[i]), lengths[i]) != 0 || listen(socketFd, 4) != 0) {
            _exit(101);
        }
        waits[i] = pollfd{socketFd, POLLIN, 0};
    }
    waits[names] = pollfd{done, POLLIN, 0};
    const char readyByte = 1;
    if (write(ready, &readyByte, 1) != 1) _exit(102);
    // Connections waiting when the test is done are still read.
    int raiseRequests = 0;
    for (;;) {
        if (poll(waits, static_cast<nfds_t>(names + 1), 10000) <= 0) break;
        for (int i = 0; i < names; ++i) {
            if ((waits[i].revents & POLLIN) == 0) continue;
            const int connection = accept(waits[i].fd, nullptr, nullptr);
            pollfd request{connection, POLLIN, 0};
            char byte = 0;
            if (poll(&request, 1, 500) == 1 && read(connection, &byte, 1) == 1 && byte == 'R') ++raiseRequests;
            close(connection);
        }
        if (waits[names].revents != 0) break;
    }
    _exit(raiseRequests);
}

Squatter StartSquatter(int names) {
    int ready[2];
    int done[2];
    if (pipe(ready) != 0 || pipe(done) != 0) return Squatter{-1, -1};
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        close(done[1]);
        RunSquatter(names, ready[1], done[0]);
    }
    close(ready[1]);
    close(done[0]);
    char readyByte = 0;
    const bool isReady = read(ready[0], &readyByte, 1) == 1;
    close(ready[0]);
    if (!isReady) {
        close(done[1]);
        waitpid(pid, nullptr, 0);
        return Squatter{-1, -1};
    }
    return Squatter{pid, done[1]};
}

// Ends the squatter; returns the raise requests it was sent.
int StopSquatter(const Squatter& squatter) {
    close(squatter.done);
    int status = 0;
    waitpid(squatter.pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The number of raise requests taken off the queue once it has reached
// `wanted`, or after a bounded wait when it does not.
int WaitForRaises(int wanted) {
    for (int wait = 0; wait < 100 && plat::RaiseRequestCount() < wanted; ++wait) {
        plat::WaitMessageTimeout(100);
        DispatchWaitingMessages();
    }
    DispatchWaitingMessages();
    return plat::RaiseRequestCount();
}

// A second program of this user, started under the test's lock name in a
// process of its own; returns its exit status, -1 when it did not exit.
int RunSecondInstance() {
    char program[512];
    char suffix[32];
    std::snprintf(program, sizeof program, "%svoltern-sim", kvSystem::ExeDirectory());
    std::snprintf(suffix, sizeof suffix, ":test%d", testProcess);
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, "--lock", suffix, "--frames", "5", static_cast<char*>(nullptr));
        _exit(99);
    }
    int status = -1;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartHeadless();
        testProcess = static_cast<int>(getpid());
    }
    void TearDown() override { plat::ReleaseInstanceLock(); }
};

TEST_F(InstanceLockTest, SecondStartExitsAndRaisesTheFirst) {
    ASSERT_EQ(EnsureSingleInstance(windowTitle), 1);
    const int raises = plat::RaiseRequestCount();
    EXPECT_EQ(RunSecondInstance(), 0);
    // The raise request arrives through the queue from the lock's listener:
    // wait for it with a bound, never a fixed sleep.
    EXPECT_EQ(WaitForRaises(raises + 1), raises + 1);
    plat::ReleaseInstanceLock();
    EXPECT_EQ(EnsureSingleInstance(windowTitle), 1);  // free again once released
}

TEST_F(InstanceLockTest, NamesHeldByAnotherUserNeitherStopTheGameNorAreRaised) {
    if (getuid() != 0) GTEST_SKIP() << "holding the lock as another user needs root (to setuid)";
    // Some names held: the game takes the next; all held: it runs unlocked.
    for (const int names : {1, 3, lockNames}) {
        SCOPED_TRACE(names);
        const Squatter squatter = StartSquatter(names);
        ASSERT_GT(squatter.pid, 0);
        EXPECT_EQ(EnsureSingleInstance(windowTitle), 1);
        EXPECT_EQ(plat::HoldsInstanceLock(), names < lockNames);
        plat::ReleaseInstanceLock();
        EXPECT_EQ(StopSquatter(squatter), 0);
    }
}

TEST_F(InstanceLockTest, OneInstancePerUserStaysTheRuleBesideAnotherUsersName) {
    if (getuid() != 0) GTEST_SKIP() << "holding the lock as another user needs root (to setuid)";
    const Squatter squatter = StartSquatter(1);
    ASSERT_GT(squatter.pid, 0);
    ASSERT_EQ(EnsureSingleInstance(windowTitle), 1);
    const int raises = plat::RaiseRequestCount();
    // A second program of this user passes the other user's name, finds
    // ours, and ends.
    EXPECT_EQ(RunSecondInstance(), 0);
    EXPECT_EQ(WaitForRaises(raises + 1), raises + 1);
    EXPECT_EQ(StopSquatter(squatter), 0);
}

TEST_F(InstanceLockTest, RaiseRequestOfAnotherUserIsIgnored) {
    if (getuid() != 0) GTEST_SKIP() << "asking as another user needs root (to setuid)";
    ASSERT_EQ(EnsureSingleInstance(windowTitle), 1);
    const int raises = plat::RaiseRequestCount();
    const pid_t child = fork();
    if (child == 0) {
        sockaddr_un address;
        const socklen_t length = LockAddress(0, &address);
        if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(100);
        _exit(SendRaiseRequest(address, length) ? 0 : 101);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    // The holder hung up on that request before the child ended: a raise it
    // took would be on the queue by now.
    DispatchWaitingMessages();
    EXPECT_EQ(plat::RaiseRequestCount(), raises);
    // This user's own request still raises the window.
    sockaddr_un address;
    const socklen_t length = LockAddress(0, &address);
    ASSERT_TRUE(SendRaiseRequest(address, length));
    EXPECT_EQ(WaitForRaises(raises + 1), raises + 1);
}

// The process's status once it has ended, -1 when a signal ended it.
int ExitStatus(pid_t child) {
    int status = -1;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST_F(InstanceLockTest, ExitWithoutShutDownEndsWithItsStatus) {
    // The display's library ends the program with exit(1) when the display
    // goes away; the lock's listener must not turn that into an abort.
    const pid_t holder = fork();
    if (holder == 0) {
        if (EnsureSingleInstance(windowTitle) != 1 || !plat::HoldsInstanceLock()) _exit(100);
        std::exit(1);
    }
    EXPECT_EQ(ExitStatus(holder), 1);

    // Nor in a child of the holder (the game forks for the display library's
    // message box): it ends with its own status, and leaves the holder's
    // lock as it was.
    ASSERT_EQ(EnsureSingleInstance(windowTitle), 1);
    const int raises = plat::RaiseRequestCount();
    const pid_t child = fork();
    if (child == 0) std::exit(0);
    EXPECT_EQ(ExitStatus(child), 0);
    EXPECT_TRUE(plat::HoldsInstanceLock());
    EXPECT_EQ(RunSecondInstance(), 0);
    EXPECT_EQ(WaitForRaises(raises + 1), raises + 1);
}

}  // namespace
