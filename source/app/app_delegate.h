// Joins the engine to the application. GL thread only.
#pragma once

#include "engine/director/application_delegate.h"

namespace app
{

/// A GL context is current on a surface of this size. The first one launches the application, and starts the
/// extraction if that is needed; each later one replaces a context that was lost.
void on_surface_created(int width, int height);

class app_delegate : public engine::application_delegate
{
public:
    void did_finish_launching() override;
    void did_enter_background() override;
    void will_enter_foreground() override;
    void will_terminate() override;
    void set_keyboard_open(bool open) override;

    /// For a platform with remote notifications; this one never calls them.
    void did_register_remote_notifications(const char* token);
    void did_fail_to_register_remote_notifications(const char* error);
};

} // namespace app
