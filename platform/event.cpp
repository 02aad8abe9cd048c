// A named event is a FIFO that is signalled while it holds bytes. The kernel drops them with the last descriptor, so
// not even a process that is killed leaves a signal behind.
#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/synchronization.h"
#include "platform/waitable.h"

namespace {

// The smallest that a pipe can have. One read empties it, however often the event was signalled.
constexpr int kPipeCapacity = 4096;

class Event : public Waitable {
public:
    using Waitable::Waitable;

    bool Signal() {
        const uint64_t one = 1;
        return write(File(), &one, sizeof one) > 0 || errno == EAGAIN;
    }
    bool TakeSignal() override {
        char signals[kPipeCapacity];
        return read(File(), signals, sizeof signals) > 0;
    }
};

// Opening and removing events take turns, across processes.
class FolderLock {
public:
    explicit FolderLock(const Descriptor& folder) : folder_(folder.Get()) {
        while (flock(folder_, LOCK_EX) != 0 && errno == EINTR) continue;
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { flock(folder_, LOCK_UN); }

private:
    int folder_;
};

// Every handle holds a shared lock on its FIFO.
bool IsOnlyHandle(int fifo) {
    return flock(fifo, LOCK_EX | LOCK_NB) == 0;
}

// Anybody may have made a folder of this name first, so it is used only when it is this user's alone.
Descriptor OpenPrivateFolder(const std::string& path) {
    Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    const bool isPrivate = folder && fstat(folder.Get(), &status) == 0 && status.st_uid == geteuid() &&
                           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    return isPrivate ? std::move(folder) : Descriptor(-1);
}

class NamedEvent final : public Event {
public:
    NamedEvent(Descriptor fifo, std::string folderPath, std::string fileName)
        : Event(std::move(fifo)), folderPath_(std::move(folderPath)), fileName_(std::move(fileName)) {}
    ~NamedEvent() override {
        // A forked child shares the lock, and would take itself for the only holder.
        if (getpid() != opener_) return;
        const Descriptor folder = OpenPrivateFolder(folderPath_);
        if (!folder) return;
        const FolderLock lock(folder);
        if (IsOnlyHandle(File())) unlinkat(folder.Get(), fileName_.c_str(), 0);
    }

private:
    const std::string folderPath_;
    const std::string fileName_;
    const pid_t opener_ = getpid();
};

std::string EventFolderPath() {
    const char* temporary = std::getenv("TMPDIR");
    return std::string(temporary && *temporary ? temporary : "/tmp") + "/divozazu-events-" + std::to_string(geteuid());
}

// No name can leave the folder, and no two names meet.
std::string FileNameOf(std::u16string_view name) {
    std::string fileName = "event-";
    for (const char16_t unit : name) {
        char escaped[sizeof "%FFFF"] = {static_cast<char>(unit)};
        if (unit <= u' ' || unit > u'~' || unit == u'/' || unit == u'%') {
            std::snprintf(escaped, sizeof escaped, "%%%04X", unit);
        }
        fileName += escaped;
    }
    return fileName;
}

HANDLE NewEventHandle(std::shared_ptr<Event> event, bool isNew, bool isSignalled) {
    if (isNew && isSignalled) event->Signal();
    SetLastError(isNew ? ERROR_SUCCESS : ERROR_ALREADY_EXISTS);
    return NewHandle(std::move(event));
}

HANDLE CreateNamedEvent(std::u16string_view name, bool isSignalled) {
    const std::string folderPath = EventFolderPath();
    mkdir(folderPath.c_str(), S_IRWXU);
    const Descriptor folder = OpenPrivateFolder(folderPath);
    if (!folder) return FailWith(ERROR_ACCESS_DENIED);

    const std::string fileName = FileNameOf(name);
    const FolderLock lock(folder);
    mkfifoat(folder.Get(), fileName.c_str(), S_IRUSR | S_IWUSR);
    Descriptor fifo(openat(folder.Get(), fileName.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!fifo) return FailWith(errno == ENAMETOOLONG ? ERROR_INVALID_PARAMETER : ERROR_ACCESS_DENIED);
    if (fcntl(fifo.Get(), F_SETPIPE_SZ, kPipeCapacity) < 0) return FailWith(ERROR_INVALID_HANDLE);

    const bool isNew = IsOnlyHandle(fifo.Get());
    flock(fifo.Get(), LOCK_SH);
    return NewEventHandle(std::make_shared<NamedEvent>(std::move(fifo), folderPath, fileName), isNew, isSignalled);
}

}  // namespace

HANDLE CreateEventW(SECURITY_ATTRIBUTES* security, BOOL isResetManually, BOOL isSignalled, const char16_t* name) {
    if (security || isResetManually) return FailWith(ERROR_NOT_SUPPORTED);
    if (name && *name) return CreateNamedEvent(name, isSignalled);
    Descriptor counter(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
    if (!counter) return FailWith(ERROR_NOT_ENOUGH_MEMORY);
    return NewEventHandle(std::make_shared<Event>(std::move(counter)), true, isSignalled);
}

BOOL SetEvent(HANDLE event) {
    const auto object = ObjectOf<Event>(event);
    return object && object->Signal();
}
