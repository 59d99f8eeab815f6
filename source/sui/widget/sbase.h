// The base of every widget: its size, hit box, place in a container, and what it does with touches and drags.
// GL thread only.
//
// Whoever draws a widget or hands it an event holds a reference to it for the call, because a Lua handler may drop all
// the others. Starting, stopping, showing and hiding never run Lua.
#pragma once

#include "engine/scene/node.h"
#include "sui/data/sui_type.h"
#include "sui/data/widget_settings.h"
#include "sui/widget/child_ref.h"
#include "sui/widget/sabstract.h"

#include <memory>
#include <optional>

namespace sui
{

class sdata;
class sdata_library;
class spainter;

class sbase : public sabstract, public engine::node
{
public:
    /// How many levels deep widgets can lie in each other; every walk of the tree is recursive.
    static constexpr int max_depth = 128;

    /// A widget's rectangle relative to the UI manager, and the scale it has there.
    struct scaled_box
    {
        srect box;
        spoint scale;
    };

    explicit sbase(sui_type type);
    ~sbase() override;

    /// False for null and for another kind. A painter's element record is applied first.
    bool init(const sdata* record);
    bool init(const spainter* painter);

    sui_type get_type() const { return type_; }
    void set_name(std::string_view name) { name_ = name; }
    std::string_view get_name() const { return name_; }

    /// A number that is kept for scripts.
    void set_extend(std::int32_t value) { extend_ = value; }
    std::int32_t get_extend() const { return extend_; }

    // Position and size

    void set_position(std::int32_t x, std::int32_t y) override;
    void set_win_position(float x, float y) override;
    void set_rotation(float degrees) override { set_node_rotation(degrees); }
    float get_rotation() const override { return get_node_rotation(); }

    virtual void set_width_height(std::int32_t width, std::int32_t height);
    virtual void set_width(std::int32_t width) { width_ = width; }
    virtual void set_height(std::int32_t height) { height_ = height; }
    virtual std::int32_t get_width() const { return width_; }
    virtual std::int32_t get_height() const { return height_; }

    /// Its rectangle in its parent.
    virtual srect get_view_rect() const;

    /// Its rectangle on the screen, as of the last drawing pass.
    const srect& get_box() const { return box_; }

    /// The product of all its ancestors' scales, the UI manager's and the scene's included.
    float get_parent_sx() const { return parent_space(false).scale_x; }
    float get_parent_sy() const { return parent_space(false).scale_y; }

    spoint get_pos_by_manager() const;
    scaled_box get_box_by_manager() const;
    spoint get_screen_pos() const;

    /// A point of the screen in the widget's own units.
    spoint get_loc_pos_by_screen(float x, float y) const;

    // Showing and drawing

    /// A widget with a parent is started or stopped. One without joins or leaves the UI manager's lists.
    using sabstract::hide;
    using sabstract::show;
    void show() final;
    void show_top();
    void hide() final;
    bool is_show() const { return shown_; }

    /// For containers: sets the shown flag and does nothing else.
    void set_visible(bool shown) { shown_ = shown; }

    /// Draws the widget inside a parent that is drawn with `pass`.
    void visit(const draw_pass& pass)
    {
        on_visit({pass.x, pass.y, pass.alpha, pass.scale_x, pass.scale_y, pass.gray || get_enable_gray()});
    }

    /// Draws a widget that stands in the scene itself, outside the UI manager.
    void render() final;

    /// Whether the box touches the scene, or the screen.
    bool is_in_scene_view() const;
    bool is_in_screen_view() const;

    // Containers

    /// Changes the link only; `detach` first asks the old parent to remove the child. Nothing happens when the widget
    /// would become its own ancestor. The link becomes null when the parent dies.
    void set_parent(sbase* parent, bool detach);
    sbase* get_parent() const { return parent_; }

    /// Forgets the parent, but goes on standing where it put the widget.
    void remove_parent() { link_to(nullptr); }

    /// False when `child` is this widget or has it inside, when the two would nest deeper than `max_depth`, and when
    /// a walk of the tree would meet `child`'s widgets too often: a widget can be in several containers, and one that
    /// is drawn in two of them is drawn twice.
    bool can_hold(const sbase& child) const;

    /// Takes `child` from its parent, becomes its parent and holds it. Empty, and no change, if it cannot be held.
    child_ref adopt(sbase& child);

    /// Clears the parent of `child` if that is this widget.
    void disown(sbase& child) const;

    virtual void remove_child(sbase* /*child*/) {}
    virtual void replace(sbase* /*child*/, sbase* /*old_child*/) {}

    /// A child by its name, and a descendant by names that blanks, dots or colons separate.
    virtual sbase* _find(std::string_view /*name*/) const { return nullptr; }
    sbase* find(std::string_view path) const;

    /// The order among its siblings, in a container whose z sort is on.
    void set_z(std::int32_t z);
    std::int32_t get_z() const { return z_; }
    void set_zsort(bool on) { zsort_ = on; }
    bool is_zsort() const { return zsort_; }

    // Frames: a plain widget has one, and always runs.

    virtual std::uint32_t get_frame_count() const { return 1; }
    virtual std::uint32_t get_cur_frame() const { return 1; }
    virtual std::uint32_t get_rep_count() const { return UINT32_MAX; }
    virtual bool is_run() const { return true; }
    virtual bool frame(std::uint32_t /*index*/) { return true; }
    virtual bool next_frame(std::uint32_t /*steps*/ = 1) { return true; }
    virtual bool start_run() { return true; }
    virtual bool stop_run() { return true; }
    void update(std::uint32_t /*frame_time*/) override {}

    // Touches and drags

    /// The dotted name of the Lua function for an event; empty for none. Naming one for `drag_enter` turns drags on.
    void set_script(handler event, std::string_view name);
    std::string_view get_script(handler event) const;

    void set_touch_event(bool on) { receives_touches_ = on; }
    bool receive_touch_event() const { return receives_touches_; }
    void set_drag_event(bool on) { receives_drags_ = on; }
    bool receive_drag_event() const { return receives_drags_; }

    /// Whether a scrolling container follows a finger.
    void set_move(bool on) { moves_ = on; }
    bool get_move() const { return moves_; }

    virtual bool contain_point(spoint point) const { return box_.contains(point); }

    /// Whether the widget is shown, receives touches, and is under every finger.
    virtual bool check_touch(touch_list touches) const;

    /// The widget that answers true to a begin gets the rest of the touch.
    virtual bool on_touch_begin(touch_list touches);
    virtual bool on_touch_move(touch_list touches) { return call_script_move(touches).value_or(false); }
    virtual bool on_touch_end(touch_list touches) { return call_script_end(touches).value_or(false); }
    virtual bool on_touch_canel(touch_list touches) { return call_script_canel(touches).value_or(false); }

    /// True when the widget, or a child of it, accepts the dragged widget. It is asked at every move; its handler is
    /// called only until it accepts. An out or an end goes to the child that accepted, if there is one.
    bool on_drag_enter(sbase* dragged, touch_list touches);
    bool on_drag_out(sbase* dragged);
    bool on_drag_end(sbase* dragged);

    /// For the widget that a drag came from.
    void on_drag_start(sbase* dragged);
    void on_drag_canel(sbase* dragged);

    /// Gives up the keyboard; only text boxes ever have it.
    virtual bool unfocus() { return false; }

protected:
    /// Overrides call these first. The argument is of the class that belongs to the widget's kind.
    virtual void apply_record(const sdata& record);
    virtual void apply_painter(const spainter& painter);

    /// The widget's own drawing pass; `pass.gray` includes its own flag. Most read like this:
    ///
    ///     if (!is_show())
    ///         return;
    ///     place(pass);
    ///     const local_space space{*this};
    ///     visit_each(children_, child_pass(pass));
    virtual void on_visit(const draw_pass& pass) { place(pass); }

    /// Works out the box and the render alpha.
    void place(const draw_pass& pass);

    /// Whether the scene filter or the screen filter rules out drawing what lies in `box`.
    bool is_filtered_out(const srect& box) const;
    bool is_filtered_out() const { return is_filtered_out(box_); }

    draw_pass child_pass(const draw_pass& pass) const { return pass_at(pass, get_stored_win_position()); }

    /// Where the box starts, in the widget's own units from its position.
    spoint get_box_offset() const { return box_offset_; }

    /// The handler's answer; nothing when there is no handler.
    std::optional<bool> call_script_begin(touch_list touches);
    std::optional<bool> call_script_move(touch_list touches);
    std::optional<bool> call_script_end(touch_list touches);
    std::optional<bool> call_script_canel(touch_list touches);
    bool call_script_play_end();
    bool call_script_frame_change(std::int32_t frame);

    /// Whether it has a handler for a touch's move or end.
    bool follows_touches() const;

    /// Offers a drag to the children, and gives the one that accepted it.
    virtual clib::ref<sbase> choose_drag_target(sbase* dragged, touch_list touches);
    void forget_drag_target() { inner_drag_target_.reset(); }

    /// Notes that the children may be out of z order; and asks, once, whether that has happened.
    void mark_order_changed() { order_changed_ = true; }
    bool take_order_changed() { return std::exchange(order_changed_, false); }

private:
    friend class child_ref;

    void apply_settings(const widget_settings& settings);
    void show_in(bool top_list);
    void link_to(sbase* parent);
    bool descends_from(const sbase& ancestor) const;
    /// How far the tree goes below a widget, or above it through its containers: the most widgets on one line, and the
    /// number of lines, which counts a widget once for every way that leads to it.
    struct reach
    {
        int levels;
        std::uint64_t lines;
    };
    struct reach_cache;
    reach reach_below(reach_cache& seen) const;
    /// Nothing when `avoided` is among the containers, or this widget.
    std::optional<reach> reach_above(const sbase& avoided, reach_cache& seen) const;
    bool pass_drag_on(sbase* dragged, touch_list touches);
    draw_pass parent_space(bool below_manager) const;

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    spoint box_offset_;
    srect box_;
    bool shown_ = true;
    bool zsort_ = false;
    bool order_changed_ = false;
    bool receives_touches_ = false;
    bool receives_drags_ = false;
    bool drag_entered_ = false;
    bool passing_drag_ = false;
    bool moves_ = true;
    std::int32_t z_ = 0;
    std::int32_t extend_ = 0;
    const sui_type type_;

    clib::string name_;
    std::unique_ptr<handler_names> handlers_; ///< null while there is none, as in most widgets
    clib::ref<sbase> inner_drag_target_;
    clib::ref<sdata_library> library_; ///< stays loaded while a widget built from it lives

    sbase* parent_ = nullptr;
    ring<sbase> in_parent_{this};
    ring<sbase> linked_children_; ///< the widgets whose parent this is
    ring<child_ref> held_;        ///< its references to children
    ring<child_ref> holders_;     ///< its containers' references to it
};

} // namespace sui
