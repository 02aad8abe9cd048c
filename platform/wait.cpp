/*
 * Waits for kernel objects by polling their descriptors, and answers with the position of the one
 * whose signal was taken. WaitForSingleObject goes through WaitForMultipleObjects, which resolves
 * the handles and passes the objects to WaitForAny. There poll, LowestSignalled and TakeSignal run
 * in a loop until a signal is taken, the Deadline passes or an error ends the wait.
 */
#include <poll.h>
#include <sys/syscall.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <span>
#include <vector>

#include "platform/synchronization.h"
#include "platform/waitable.h"

namespace {

// Holds a fixed end time, so that polling again after an interruption or a lost signal does not
// lengthen the wait.
class Deadline {
public:
    explicit Deadline(DWORD milliseconds)
        : isEndless_(milliseconds == INFINITE), end_(Clock::now() + std::chrono::milliseconds(milliseconds)) {}

    // As poll takes it.
    int MillisecondsLeft() const {
        if (isEndless_) return -1;
        // Rounded up, so 0.4 ms left gives 1 and the wait does not end early. A negative rest must
        // become 0, as poll would wait without end; 3,000,000,000 ms is cut to INT32_MAX and the
        // loop in WaitForAny waits out the remainder.
        const int64_t left = std::chrono::ceil<std::chrono::milliseconds>(end_ - Clock::now()).count();
        return static_cast<int>(std::clamp<int64_t>(left, 0, INT32_MAX));
    }

private:
    using Clock = std::chrono::steady_clock;

    bool isEndless_;
    Clock::time_point end_;
};

// A poll looks at its files one after the other, so those before the first that it found are looked at once more: of
// two signals that were given in the order of their positions, the later one must not win.
size_t LowestSignalled(std::span<pollfd> polled) {
    // At least one file must have been reported. If position 2 was found and a second look finds 0
    // signalled, the answer is 0.
    const auto found = std::ranges::find_if(polled, [](const pollfd& file) { return file.revents != 0; });
    const auto position = static_cast<size_t>(found - polled.begin());
    return position > 0 && poll(polled.data(), position, 0) > 0 ? LowestSignalled(polled.first(position)) : position;
}

DWORD WaitForAny(std::span<const std::shared_ptr<Waitable>> objects, Deadline deadline) {
    pollfd files[MAXIMUM_WAIT_OBJECTS];
    for (size_t i = 0; i < objects.size(); ++i) files[i] = {objects[i]->File(), POLLIN, 0};
    while (true) {
        const int signalled = poll(files, objects.size(), deadline.MillisecondsLeft());
        if (signalled > 0) {
            const size_t position = LowestSignalled({files, objects.size()});
            if ((files[position].revents & POLLNVAL) != 0) return FailWith(ERROR_INVALID_HANDLE, WAIT_FAILED);
            // When another waiter took the signal first, the loop polls again with the time that
            // is left.
            if (objects[position]->TakeSignal()) return WAIT_OBJECT_0 + static_cast<DWORD>(position);
        } else if (signalled < 0) {
            if (errno != EINTR) return FailWith(ERROR_NOT_ENOUGH_MEMORY, WAIT_FAILED);
        } else if (deadline.MillisecondsLeft() == 0) {
            return WAIT_TIMEOUT;
        }
    }
}

}  // namespace

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitsForAll, DWORD milliseconds) {
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles) return FailWith(ERROR_INVALID_PARAMETER, WAIT_FAILED);
    if (waitsForAll) return FailWith(ERROR_NOT_SUPPORTED, WAIT_FAILED);
    // The shared pointers keep the objects, and with them their descriptors, open for the whole
    // wait.
    std::vector<std::shared_ptr<Waitable>> objects(count);
    std::transform(handles, handles + count, objects.begin(), ObjectOf<Waitable>);
    if (std::ranges::count(objects, nullptr) != 0) return WAIT_FAILED;
    return WaitForAny(objects, Deadline(milliseconds));
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    return WaitForMultipleObjects(1, &handle, false, milliseconds);
}

HANDLE OpenProcess(DWORD /*access*/, BOOL /*isInherited*/, DWORD processId) {
    // A process descriptor becomes readable when the process ends, so the handle is signalled from
    // then on.
    Descriptor process(static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(processId), 0)));
    return process ? NewHandle(std::make_shared<Waitable>(std::move(process))) : FailWith(ERROR_INVALID_PARAMETER);
}

BOOL PeekMessageA(MSG* /*message*/, void* /*window*/, uint32_t /*first*/, uint32_t /*last*/, uint32_t /*removal*/) {
    return false;
}
