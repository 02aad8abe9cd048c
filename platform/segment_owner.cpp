#include "platform/segment_owner.h"

#include <sys/shm.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

// Asks for what is really attached, as a key may have come to name another segment since. The list of mappings shows
// a segment's id in place of an inode.
std::optional<int> SegmentIdAt(const void* address) {
    std::ifstream mappings("/proc/self/maps");
    for (std::string line; std::getline(mappings, line);) {
        std::istringstream fields(line);
        uintptr_t start = 0;
        if (!(fields >> std::hex >> start) || start != reinterpret_cast<uintptr_t>(address)) continue;
        std::string end, rights, offset, device, path;
        int id = 0;
        if (fields >> end >> rights >> offset >> device >> std::dec >> id >> path && path.starts_with("/SYSV"))
            return id;
    }
    return std::nullopt;
}

}  // namespace

bool IsSegmentOfThisUser(const void* address) {
    const std::optional<int> id = SegmentIdAt(address);
    shmid_ds status{};
    return id && shmctl(*id, IPC_STAT, &status) == 0 && status.shm_perm.uid == geteuid() &&
           status.shm_perm.cuid == geteuid();
}
