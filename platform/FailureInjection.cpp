#include "platform/FailureInjection.h"

#include <array>

namespace plat {
namespace {

struct Injection {
    bool armed;
    int passesLeft;  // successful passes still allowed before the failures
};

std::array<Injection, failPointCount> injections{};

}  // namespace

void InjectFailure(FailPoint point, int passesFirst) { injections[point] = Injection{true, passesFirst}; }

void ClearInjectedFailures() { injections.fill(Injection{false, 0}); }

bool FailsNow(FailPoint point) {
    Injection& injection = injections[point];
    if (!injection.armed) return false;
    if (injection.passesLeft > 0) {
        --injection.passesLeft;
        return false;
    }
    return true;
}

}  // namespace plat
