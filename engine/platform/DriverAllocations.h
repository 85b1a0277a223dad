#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

// While one lives, the leak checker of sanitizer builds ignores new allocations. The GL driver
// keeps some of what it allocates inside its own calls (llvmpipe's compiled shader variants
// among it) until the process ends, which is not ours to free. Put one around driver calls only.
class DriverAllocations {
public:
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocations() {
        __lsan_disable();
    }
    ~DriverAllocations() {
        __lsan_enable();
    }
#else
    // User-provided, so a scope holding one is not reported as an unused variable.
    DriverAllocations() {}   // NOLINT(modernize-use-equals-default)
    ~DriverAllocations() {}  // NOLINT(modernize-use-equals-default)
#endif
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace engine
