#include "sui/lifecycle.h"

#include "clib/math/saturate.h"
#include "sui/data/sdata_manager.h"
#include "sui/widget/sdown_manager.h"
#include "sui/widget/smanager.h"

namespace sui
{

void run_frame(float seconds)
{
    constexpr float milliseconds_per_second = 1000;
    smanager::get_instance().update(clib::saturate<std::uint32_t>(seconds * milliseconds_per_second));
}

void shut_down()
{
    sdown_manager::get_instance().clear();
    sdata_manager::get_instance().clear();
    smanager::get_instance().clear();
}

} // namespace sui
