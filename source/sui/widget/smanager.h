// The root of the UI: it draws the shown widgets, hands them touches and drags, updates whatever runs, and builds
// widgets by name. GL thread only.
#pragma once

#include "sui/widget/element_name.h"
#include "sui/widget/scaled_clock.h"
#include "sui/widget/touch_owner.h"
#include "sui/widget/update_list.h"

namespace sui
{

class slabel;

class smanager final : public sabstract, public engine::node, private engine::touch_delegate
{
public:
    /// A list position beyond every list.
    static constexpr std::uint32_t at_end = UINT32_MAX;

    /// It is never destroyed, since widgets use it until they die; `clear` empties it.
    static smanager& get_instance();

    /// Starts taking the device's touches.
    void init_event();

    /// Lets go of every widget and effect, without applying what is queued.
    void clear();

    void set_position(std::int32_t x, std::int32_t y) override;

    /// Moves the UI to (0, y) over `duration` milliseconds, out of the soft keyboard's way. Each such move takes over
    /// from the one under way, which would otherwise go on to its own place after this one had arrived.
    void move_for_keyboard(std::int32_t y, std::int32_t duration);

    /// Stops that move where it is.
    void stop_move_for_keyboard();

    void set_rotation(float degrees) override { set_node_rotation(degrees); }
    float get_rotation() const override { return get_node_rotation(); }

    /// The UI is drawn whether or not its root is hidden.
    using sabstract::hide;
    using sabstract::show;
    void show() override {}
    void hide() override {}

    // Showing and drawing

    /// These are queued, and applied in order at the start of the next drawing pass. Later widgets of a list are drawn
    /// over earlier ones, and the top list over the normal one. False for null.
    bool show_sui(sbase* widget, std::uint32_t position = at_end);
    bool show_sui_top(sbase* widget, std::uint32_t position = at_end);
    bool hide_sui(sbase* widget);

    /// While there is such a widget, no other is drawn or offered a touch.
    void set_draw_only(sbase* widget);
    sbase* get_draw_only() const { return draw_only_.get(); }

    void render() override;
    void visit(const draw_pass& pass);

    /// Five status lines, of which the last holds the version. They are kept but not drawn.
    void show_status();
    void hide_status();
    void show_version(std::string_view text);

    /// Scripts and their configuration set these switches, which have no effect.
    void set_is_show_status(bool /*on*/) {}
    void set_is_show_director_status(bool /*on*/) {}

    // The frame and the clocks

    /// The changes are made in order, at the start or the end of an update. Null is ignored.
    void add_update(sui_object* object);
    void remove_update(sui_object* object);
    void update(std::uint32_t frame_time) override;

    /// The game clock at the last update, in milliseconds. Effects and conveyors go by it.
    static std::uint32_t get_cur_time() { return cur_time_; }

    /// Components play their frames by the UI clock, and animations theirs by the animation clock.
    std::uint32_t get_ui_tick() { return ui_clock_.read(); }
    bool set_ui_tick_rate(float rate) { return ui_clock_.set_rate(rate); }
    float get_ui_tick_rate() const { return ui_clock_.get_rate(); }
    std::uint32_t get_anim_tick() { return anim_clock_.read(); }
    bool set_anim_tick_rate(float rate) { return anim_clock_.set_rate(rate); }
    float get_anim_tick_rate() const { return anim_clock_.get_rate(); }

    // Touches and drags

    bool on_touch_begin(touch_list touches);
    bool on_touch_move(touch_list touches);
    bool on_touch_end(touch_list touches);
    bool on_touch_canel(touch_list touches);

    /// Take the touch from the widget that has it, with a cancel or with an end.
    void send_canel(touch_list touches) { current_item_.cancel(touches); }
    void send_end(touch_list touches) { current_item_.end(touches); }

    /// Cancels the current touch or drag.
    void clear_event() { on_touch_canel({}); }

    /// The global handlers, which see a touch before any widget. A null name keeps the one there is.
    void set_event_script(const char* begin, const char* move, const char* cancel, const char* end);

    /// A stack of objects. While it is not empty, only the touch handlers of the one on top are called.
    void set_script_touch_only(sabstract* object);
    void clear_script_touch_only(sabstract* object);
    void clear_all_script_touch_only() { touch_only_.clear(); }
    sabstract* get_script_touch_only() const { return touch_only_.empty() ? nullptr : touch_only_.back().get(); }

    /// Whether that stack lets a widget's touch handlers run; null asks for the global ones.
    bool allows_touch_scripts(const sbase* widget) const;

    /// Makes `item` follow the finger. Without a source, it is shown for as long as the drag lasts.
    bool drag_start(sbase* item, sbase* source);

    /// Let go of the drag's target; only the first tells it.
    void cancel_current_drag_item();
    void clear_drag_enter_item() { drag_.target.reset(); }

    /// The text box that has the keyboard. The end of any touch takes the keyboard from it.
    void set_curr_focus(sbase* textbox) { focus_ = textbox; }
    sbase* get_curr_focus() const { return focus_.get(); }

    // Libraries

    /// The folder of the libraries that are named without one. Null changes nothing.
    void set_default_ui_path(const char* path);

    sdata_library* get_liberary(std::string_view name) const;

    /// Widgets that were built from the library stay whole. False for null.
    bool unload_lib(const char* name);

    /// `finish_path`, with the default folder put before a path that has none.
    element_name locate(std::string_view name) const;

    /// A new widget, from a library that is loaded if need be. A failure is logged and gives null.
    clib::ref<sbase> load_lib(const element_name& name);
    clib::ref<sbase> load_lib(std::string_view name) { return load_lib(locate(name)); }
    clib::ref<sbase> load_lib(std::string_view path, std::string_view element);

    /// `load_lib`, but a failure starts the library's download. The Lua function `ready` gets the widget, now or when
    /// it has arrived; until then `progress` gets reports. Either name may be empty.
    clib::ref<sbase> down_lib(std::string_view name, std::string_view ready, std::string_view progress);

private:
    struct show_operation
    {
        clib::ref<sbase> widget;
        widget_list* list; ///< null hides it
        std::uint32_t position;
    };

    struct drag
    {
        clib::ref<sbase> item;
        clib::ref<sbase> source;
        clib::ref<sbase> target;      ///< the top-level widget that has accepted the item
        std::optional<stouch> finger; ///< none until the first move
    };

    smanager();
    ~smanager() override;

    bool queue(show_operation operation);
    void apply_show_operations();

    void on_touches(engine::touch_phase phase, touch_list touches) override;

    /// The topmost shown widget that `accepts`.
    template <class Accepts>
    clib::ref<sbase> offer_to_shown(Accepts accepts) const;

    void cancel_touch_for_drag(touch_list touches);
    void drag_item_move(touch_list touches);
    void find_drag_target(touch_list touches);
    void put_away(const drag& ended) const;

    static inline std::uint32_t cur_time_ = 0;

    widget_list normal_list_;
    widget_list top_list_;
    clib::vector<show_operation> show_operations_;
    clib::ref<sbase> draw_only_;
    clib::vector<clib::ref<slabel>> status_labels_;

    update_list updated_;
    scaled_clock ui_clock_;
    scaled_clock anim_clock_;

    handler_names global_handlers_;
    touch_owner current_item_;
    drag drag_;
    clib::vector<clib::ref<sabstract>> touch_only_;
    clib::ref<sbase> focus_;
    std::int32_t keyboard_move_ = 0; ///< the id of the last `move_for_keyboard`
};

} // namespace sui
