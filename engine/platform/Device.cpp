#include "engine/platform/Device.h"

#include <unistd.h>

#include <algorithm>
#include <limits>

namespace engine {

int Device::SystemMemoryMB() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    const long long megabytes =
        static_cast<long long>(pages) * static_cast<long long>(pageSize) / (1024 * 1024);
    return static_cast<int>(std::min<long long>(megabytes, std::numeric_limits<int>::max()));
}

std::string Device::ApplicationVersion() {
    return PROWL_VERSION;
}

}  // namespace engine
