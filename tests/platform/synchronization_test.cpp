/*
 * Checks named events, which are kept in a folder per user and shared between processes, and
 * handles that wait for a process to end. Event makes or opens an auto-reset event that starts
 * unsignalled, and Take waits for it and thereby uses up its signal. GetLastError is read right
 * after Event, because it tells a new event from an opened one.
 */
#include "platform/synchronization.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace {

UniqueHandle Event(const char16_t* name) {
    return UniqueHandle(CreateEventW(nullptr, false, false, name));
}

bool Take(const UniqueHandle& handle, DWORD milliseconds = 0) {
    return WaitForSingleObject(handle.get(), milliseconds) == WAIT_OBJECT_0;
}

std::filesystem::path EventFolder() {
    return std::filesystem::temp_directory_path() / ("divozazu-events-" + std::to_string(geteuid()));
}

TEST(Events, ASignalStaysUntilOneWaiterTakesIt) {
    const auto first = Event(u"../a/é");
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    const auto second = Event(u"../a/é");
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    // A name that resembles an escaped form of the first must still be an event of its own.
    const auto other = Event(u"..%002Fa%002F%00E9");
    EXPECT_EQ(WaitForSingleObject(second.get(), 5), WAIT_TIMEOUT);

    // Far more often than a pipe has room for.
    for (int i = 0; i < 10'000; ++i) ASSERT_TRUE(SetEvent(first.get()));
    EXPECT_FALSE(Take(other));
    EXPECT_TRUE(Take(second));
    // Ten thousand signals count as one, and second has taken it.
    EXPECT_FALSE(Take(first));
}

TEST(Events, TheLowestPositionWinsAndAloneIsTaken) {
    const UniqueHandle events[] = {Event(u"a"), Event(nullptr), Event(u"c")};
    const HANDLE handles[] = {events[0].get(), events[1].get(), events[2].get()};
    SetEvent(handles[2]);
    SetEvent(handles[1]);
    // Position 2 was signalled first, yet 1 wins. Its signal alone is used up, so the next wait
    // finds 2.
    EXPECT_EQ(WaitForMultipleObjects(3, handles, false, INFINITE), WAIT_OBJECT_0 + 1);
    EXPECT_EQ(WaitForMultipleObjects(3, handles, false, INFINITE), WAIT_OBJECT_0 + 2);
    EXPECT_EQ(WaitForMultipleObjects(3, handles, false, 0), WAIT_TIMEOUT);
}

TEST(Events, AnEventIsGoneWithItsLastHandle) {
    auto first = UniqueHandle(CreateEventW(nullptr, false, true, u"gone"));
    auto second = Event(u"gone");
    const HANDLE closed = first.get();
    first.reset();
    EXPECT_FALSE(SetEvent(closed));
    EXPECT_EQ(WaitForSingleObject(closed, 0), WAIT_FAILED);
    EXPECT_TRUE(Take(Event(u"gone")));

    SetEvent(second.get());
    second.reset();
    EXPECT_FALSE(std::filesystem::exists(EventFolder() / "event-gone"));
    // The signal set before the last close is not found again: this is a new event.
    EXPECT_FALSE(Take(Event(u"gone")));
}

TEST(Events, AFolderThatOthersCanEnterIsRefused) {
    ASSERT_TRUE(Event(u"private"));
    chmod(EventFolder().c_str(), 0777);
    EXPECT_FALSE(Event(u"private"));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    // Other tests use the same folder, so its mode has to be put back.
    chmod(EventFolder().c_str(), 0700);
}

TEST(Processes, AKilledProcessIsSignalledBeforeItIsReapedAndLeavesNoSignal) {
    const auto ready = Event(u"ready");
    const pid_t child = fork();
    if (child == 0) {
        // Made and set before ready, so it exists when the parent goes on. The kill leaves the
        // child no chance to close it.
        SetEvent(CreateEventW(nullptr, false, false, u"the child's own"));
        SetEvent(CreateEventW(nullptr, false, false, u"ready"));
        while (true) pause();
    }
    EXPECT_TRUE(Take(ready, INFINITE));
    const UniqueHandle process(OpenProcess(SYNCHRONIZE, false, static_cast<DWORD>(child)));
    EXPECT_EQ(WaitForSingleObject(process.get(), 0), WAIT_TIMEOUT);

    kill(child, SIGKILL);
    EXPECT_TRUE(Take(process, INFINITE));
    // Unlike an auto-reset event, an ended process stays signalled. It is still a zombie here, as
    // waitpid comes later.
    EXPECT_TRUE(Take(process));
    waitpid(child, nullptr, 0);

    const auto orphan = Event(u"the child's own");
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    EXPECT_FALSE(Take(orphan));
    // Taken as a pid_t these are 0 and -1, which kill and waitpid read as sets of processes, not
    // as one.
    for (const DWORD noProcess : {0U, 0xFFFFFFFFU}) EXPECT_EQ(OpenProcess(SYNCHRONIZE, false, noProcess), nullptr);
}

}  // namespace
