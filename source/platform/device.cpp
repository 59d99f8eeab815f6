/*
 * Hands out one shared device record, made at the first call.
 */
#include "platform/device.h"

namespace platform
{

device& device::get_instance()
{
    static device instance;
    return instance;
}

} // namespace platform
