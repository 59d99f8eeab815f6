// The container widget: frames of children, of which it shows one at a time or plays them as an animation.
// GL thread only.
#pragma once

#include "sui/widget/sframe.h"
#include "sui/widget/touch_owner.h"

namespace sui
{

class scomponent : public sbase
{
public:
    /// `add` makes frames up to this index and no further.
    static constexpr std::uint32_t last_frame = 65535;

    /// What `get_cur_frame` gives until a frame has been shown.
    static constexpr std::uint32_t no_frame = UINT32_MAX;

    explicit scomponent(sui_type type = sui_type_component) : sbase(type) {}

    /// Appends `child` to a frame, or inserts it at `position`. Missing frames are made. A container that holds the
    /// child already goes on holding it. False for null, and for a child that the component cannot hold.
    bool add(std::uint32_t frame, sbase* child) { return add_child({frame, {}}, child); }
    bool add(std::uint32_t frame, std::uint32_t position, sbase* child) { return add_child({frame, position}, child); }

    /// Adds the widget of the name "library:element". When that cannot be built, the library is downloaded and a
    /// placeholder shows `substitute` meanwhile; without `download`, the substitute itself is added. False for a null
    /// name.
    bool add(std::uint32_t frame, const char* name, sbase* substitute, bool download);
    bool add(std::uint32_t frame, std::uint32_t position, const char* name, sbase* substitute, bool download);

    /// The same, with a substitute that is built by name when it is needed.
    bool add(std::uint32_t frame, const char* name, const char* substitute);
    bool add(std::uint32_t frame, std::uint32_t position, const char* name, const char* substitute);

    /// Only a child whose parent is this component is removed. The second form hides it too.
    void remove_child(sbase* child) override;
    bool remove_child(std::uint32_t frame, std::uint32_t position);

    void replace(sbase* child, sbase* old_child) override;
    sbase* _find(std::string_view name) const override;

    /// The number of children in a frame.
    std::uint32_t get_frame_element(std::uint32_t frame) const;

    /// Hides and releases the children of a frame. Always false.
    bool clear_frame(std::uint32_t frame);

    std::uint32_t get_frame_count() const override { return static_cast<std::uint32_t>(frames_.size()); }
    std::uint32_t get_cur_frame() const override { return current_frame_; }
    std::uint32_t get_rep_count() const override { return static_cast<std::uint32_t>(play_.repeat_count); }
    bool is_run() const override { return running_; }

    /// Frames count modulo the number of frames. The next start keeps a frame that `frame` chose.
    bool frame(std::uint32_t index) override;
    bool next_frame(std::uint32_t steps = 1) override;

    bool start_run() override;
    bool stop_run() override;
    void update(std::uint32_t frame_time) override;

    void set_loop(bool loop) { play_.loop = loop; }

    /// Milliseconds of the UI clock for each frame.
    void set_delay(std::int32_t interval) { interval_ = interval; }
    std::int32_t get_delay() const { return interval_; }

    bool on_touch_begin(touch_list touches) override;
    bool on_touch_move(touch_list touches) override;
    bool on_touch_end(touch_list touches) override;
    bool on_touch_canel(touch_list touches) override;

protected:
    void apply_record(const sdata& record) override;
    void apply_painter(const spainter& painter) override;
    void on_visit(const draw_pass& pass) override;

    /// Draws the children of the current frame; `children` is what `child_pass` gave.
    void frame_visit(const draw_pass& children);

    /// Offers a new touch to the children, and gives the one that took it.
    virtual clib::ref<sbase> choose_event_child(touch_list touches);
    clib::ref<sbase> choose_drag_target(sbase* dragged, touch_list touches) override;

    /// Forgets the child that had the previous touch and lets `choose_event_child` pick the next. True when it did.
    bool pick_event_child(touch_list touches);

    /// The child that took the current touch.
    touch_owner& event_child() { return event_child_; }

    bool end_current_item(touch_list touches) { return event_child_.end(touches); }
    bool canel_current_item(touch_list touches) { return event_child_.cancel(touches); }

    /// Gives the move to the event child; true when there is one, whatever it answers.
    bool move_current_item(touch_list touches);

private:
    struct slot
    {
        std::uint32_t frame;
        std::optional<std::uint32_t> position; ///< none: at the end
    };

    bool add_child(slot place, sbase* child);

    template <class Substitute>
    bool add_named(slot place, const char* name, Substitute get_substitute, bool download);

    void _frame(std::uint32_t index);
    void show_children();
    void drop_shown_children();
    void choose_starting_frame();
    void play(std::int64_t steps);

    clib::vector<sframe> frames_;
    widget_list shown_children_; ///< those of the current frame, in drawing order
    touch_owner event_child_;
    std::uint32_t current_frame_ = no_frame;

    frame_settings play_{.loop = true};
    std::int32_t interval_ = frame_settings::default_interval;
    std::int32_t played_ = 0;     ///< complete passes through the frames
    std::int64_t elapsed_ = 0;    ///< time that has not yet been turned into steps
    std::uint32_t last_tick_ = 0; ///< 0: not read yet
    bool running_ = false;
    bool started_ = false;
    bool frame_chosen_ = false;
    bool starts_at_frame_zero_ = true;
};

/// A component for classes that build their own content.
class scustom : public scomponent
{
protected:
    scustom() : scomponent(sui_type_custom) {}

    void apply_record(const sdata& record) override = 0;
    void apply_painter(const spainter& painter) override = 0;
};

} // namespace sui
