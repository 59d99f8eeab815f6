// What the first start shows while the assets are extracted: a spinner, a percentage and a message. GL thread only.
#pragma once

#include "clib/memory/refobject.h"

namespace engine
{
class texture;
}

namespace sui
{
class scomponent;
class slabel;
} // namespace sui

namespace app
{

/// It is on the screen for as long as it lives.
class loading_screen
{
public:
    /// Centres itself in the running scene.
    loading_screen();
    loading_screen(const loading_screen&) = delete;
    loading_screen& operator=(const loading_screen&) = delete;
    ~loading_screen();

    /// From 0 to below 1.
    void show_progress(float progress);
    void show_complete();

    /// Once a frame.
    void turn_spinner();

private:
    clib::ref<engine::texture> spinner_picture_;
    clib::ref<sui::scomponent> spinner_;
    clib::ref<sui::slabel> percent_;
    clib::ref<sui::slabel> message_;
};

} // namespace app
