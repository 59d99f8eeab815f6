/*
 * Drives the UI's managers through one frame and through the teardown, each in a fixed order. In
 * both, texture_factory goes first and the fonts come after smanager.
 */
#include "sui/lifecycle.h"

#include "clib/math/saturate.h"
#include "clib/time/time_ex.h"
#include "sui/animation/animated_resource_manager.h"
#include "sui/data/sdata_manager.h"
#include "sui/font/font_resources_manager.h"
#include "sui/texture/reload_texture_manager.h"
#include "sui/texture/stexture_manager.h"
#include "sui/texture/sui_release_manager.h"
#include "sui/texture/texture_factory.h"
#include "sui/widget/sdown_manager.h"
#include "sui/widget/smanager.h"

namespace sui
{

void run_frame(float seconds)
{
    constexpr float milliseconds_per_second = 1000;
    // Read once, so that the animations and the fonts work with the same time within a frame.
    const std::uint64_t tick = clib::time_ex::get_tick();

    texture_factory::get_instance().update();
    stexture_manager::get_instance().update();
    sui_release_manager::get_instance().update();
    animated_resource_manager::get_instance().update(tick);
    // The managers given a tick get a point in time, but this one gets the elapsed time: 0.25
    // seconds become 250.
    smanager::get_instance().update(clib::saturate<std::uint32_t>(seconds * milliseconds_per_second));
    font_resources_manager::get_instance().update(tick);
    reload_texture_manager::get_instance().update();
}

void shut_down()
{
    texture_factory::get_instance().clear();
    sdown_manager::get_instance().clear();
    sdata_manager::get_instance().clear();
    smanager::get_instance().clear();
    sui_release_manager::get_instance().clear();
    animated_resource_manager::get_instance().clear();
    font_resources_manager::get_instance().clear();
}

} // namespace sui
