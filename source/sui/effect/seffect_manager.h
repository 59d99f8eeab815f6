// The effects of one UI object: which run, and which wait for which. GL thread only.
#pragma once

#include "sui/effect/seffect.h"
#include "sui/widget/sui_object.h"

namespace sui
{

/// It is in the UI manager's update list only while it has something to step.
class seffect_manager final : public sui_object
{
public:
    /// Takes the effect and gives its id. It waits for the effect whose id is `after`, if that is still to complete.
    std::int32_t add(std::int32_t after, clib::ref<seffect_base> effect);

    seffect_base* get_child(std::int32_t id) const;

    /// Ends a running effect where it stands; it leaves the lists at the next update, as if it had completed. An
    /// effect that still waits for another is left alone.
    void cancel(std::int32_t id);

    /// Stopping holds the steps but not the time: effects jump ahead when they are started again.
    void start_effect();
    void stop_effect();
    void clear_effect();

    /// For the teardown: effects and their targets keep each other alive.
    static void clear_all_effects();

    void update(std::uint32_t frame_time) override;

private:
    void pre_process();
    void set_registered(bool registered);

    clib::vector<clib::ref<seffect_base>> all_;
    clib::vector<seffect_base*> active_;
    bool running_ = true;
    bool registered_ = false;
    std::uint32_t clearings_ = 0; ///< tells a step that the lists were emptied under it
};

} // namespace sui
