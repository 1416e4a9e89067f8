#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

namespace engine {

/// While it lasts, file permissions hold for this thread even if it is root's.
class PermissionsHold {
public:
    PermissionsHold() {
        syscall(SYS_capget, &header_, usual_.data());
        auto lessened = usual_;
        lessened[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &header_, lessened.data());
    }
    PermissionsHold(const PermissionsHold&) = delete;
    PermissionsHold& operator=(const PermissionsHold&) = delete;
    ~PermissionsHold() { syscall(SYS_capset, &header_, usual_.data()); }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual_{};
};

}  // namespace engine
