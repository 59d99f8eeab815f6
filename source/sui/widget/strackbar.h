// A slider: a bar whose value is set by dragging its track. Its frame is drawn whole. GL thread only.
#pragma once

#include "sui/widget/sprogress.h"

namespace sui
{

class strackbar final : public sprogress
{
public:
    strackbar() : sprogress(sui_type_trackbar) {}

    /// Also moves the track.
    void change_value(std::int32_t value) override;

    bool on_touch_begin(touch_list touches) override;
    bool on_touch_move(touch_list touches) override;
    bool on_touch_end(touch_list touches) override;

    /// Puts the track and the value back, and calls the end handler after the cancel handler.
    bool on_touch_canel(touch_list touches) override;

private:
    struct drag
    {
        int touch_id;
        std::int32_t start_x;
        std::int32_t start_value;
    };

    void apply_record(const sdata& record) override;
    void apply_painter(const spainter& painter) override;
    void on_visit(const draw_pass& pass) override;
    clib::ref<sbase> choose_drag_target(sbase* dragged, touch_list touches) override;

    /// Puts the track where the value says.
    void init_track();

    /// Begins a drag if the touch is on the track.
    bool grab_track(touch_list touches);
    void slide(const sbase& track, float distance);

    std::optional<drag> drag_;
};

} // namespace sui
