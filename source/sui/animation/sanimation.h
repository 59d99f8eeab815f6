// The animation widget: several resources shown together as its parts (a body, a weapon, a mount), with widgets
// attached. GL thread only.
//
// Each part goes by a type that the caller chooses. Common settings apply to every part that is not excluded from
// them. States, frames, offsets and intervals are only noted, until `update_view`. Times are milliseconds.
#pragma once

#include "sui/animation/animated_base.h"

#include <functional>
#include <set>

namespace sui
{

/// One part.
struct animated_type_data
{
    static constexpr std::int32_t endless = -1;

    clib::string file;
    std::int32_t keep_time = -1;
    bool can_be_hit = true;
    bool requested = false;
    animated_draw_info* shown = nullptr; ///< null until the resource has arrived

    std::uint16_t state = animated_draw_info::no_state; ///< none follows the common state
    bool flip = false;
    std::uint8_t frame = animated_draw_info::no_frame;
    bool frame_changed = false;
    std::int32_t loop_count = endless;
    bool remove_at_end = false;
};

class sanimation : public animated_base
{
public:
    using part_map = std::map<std::uint16_t, animated_type_data>;

    sanimation() = default;
    ~sanimation() override;

    static clib::ref<sanimation> create() { return clib::make_ref<sanimation>(); }

    // Parts

    /// Loads and shows a part at once. A file can be a part only once; a type that is in use loses its old part.
    void load_file_ex(std::string_view file, std::uint16_t type, std::int32_t keep_time, bool can_be_hit);
    void load_file(std::string_view file, std::uint16_t type) { load_file_ex(file, type, -1, true); }

    /// Queues a part for `load_async_start`.
    void load_async_ex(std::string_view file, std::uint16_t type, std::int32_t keep_time, bool can_be_hit);
    void load_async(std::string_view file, std::uint16_t type = 0) { load_async_ex(file, type, -1, true); }

    /// Requests the queued parts, and drops those that cannot be read. When all are there, which may be at once, they
    /// are shown and reported.
    void load_async_start();

    void remove_part(std::uint16_t type);
    void remove_part(std::string_view file);
    void remove_all_part();

    /// Removes the parts, and resets the common state, frame and offset.
    void clear_all();

    const part_map& get_base_data() const { return parts_; }
    std::size_t get_type_count() const { return parts_.size(); }
    std::size_t get_res_count() const;
    bool is_contain_type(std::uint16_t type) const { return parts_.contains(type); }
    bool is_exist_in_data(std::string_view file) const;

    /// Whether a loaded part's path ends with `name`.
    bool is_exist_in_loaded(std::string_view name) const;

    /// Null, empty or 0 for a part that is missing, or whose resource is.
    const animated_type_data* get_type_data(std::uint16_t type) const;
    const animated_resource_data* get_resource_data(std::uint16_t type) const;
    std::string_view get_filename_by_type(std::uint16_t type) const;
    std::size_t get_state_count(std::uint16_t type) const;

    /// Of the loaded part with the lowest type; 0 without one.
    std::uint16_t get_anchor_x() const;
    std::uint16_t get_anchor_y() const;

    void set_script_loaded(std::string_view name) { loaded_script_ = name; }
    void set_script_ani_loop_end(std::string_view name) { loop_end_script_ = name; }

    /// Called before the loaded script.
    void set_loaded_hook(std::function<void(sanimation*)> hook) { loaded_hook_ = std::move(hook); }

    // Common settings

    void update_view();

    void set_curr_state(std::uint16_t state, bool flip);
    std::uint16_t get_curr_state() const { return state_.value; }
    bool get_flip_x() const { return flip_; }
    void set_curr_frame(std::uint8_t frame) { frame_.set(frame); }
    std::uint8_t get_curr_frame() const { return frame_.value; }

    /// The picture is raised by this much.
    void set_curr_offsety(std::int32_t offset) { offset_y_.set(offset); }
    std::int32_t get_curr_offsety() const { return offset_y_.value; }

    /// After that many loops a part stops or is removed; -1 is without end, and 0 stops it at `update_view`.
    void set_curr_loopcount(std::int32_t count, bool remove_at_end);

    /// While this is on, `update_view` picks the common frame at random, for when that is applied.
    void set_random_start(bool on) { random_start_ = on; }

    void reset_all();

    /// Each of these also empties its set of excluded parts, and resets the parts' own values.
    void reset_all_state();
    void reset_all_frame();
    void reset_all_offsety();
    void reset_all_loop();

    void set_excluded_state(std::uint16_t type) { state_.excluded.insert(type); }
    void set_excluded_frame(std::uint16_t type) { frame_.excluded.insert(type); }
    void set_excluded_offsety(std::uint16_t type) { offset_y_.excluded.insert(type); }
    void set_excluded_loop(std::uint16_t type) { loop_count_.excluded.insert(type); }
    void clear_excluded_state() { state_.excluded.clear(); }
    void clear_excluded_frame() { frame_.excluded.clear(); }
    void clear_excluded_offsety() { offset_y_.excluded.clear(); }
    void clear_excluded_loop() { loop_count_.excluded.clear(); }
    bool is_excluded_state(std::uint16_t type) const { return state_.excluded.contains(type); }
    bool is_excluded_frame(std::uint16_t type) const { return frame_.excluded.contains(type); }
    bool is_excluded_offsety(std::uint16_t type) const { return offset_y_.excluded.contains(type); }
    bool is_excluded_loop(std::uint16_t type) const { return loop_count_.excluded.contains(type); }

    /// The frame interval of a state, in place of the resources'. The first one stays until it is cleared. 65535 is
    /// no interval, and takes no place.
    void set_curr_interval(std::uint16_t state, std::uint16_t interval)
    {
        if (interval != animated_draw_info::no_interval)
            intervals_.try_emplace(state, interval);
    }
    std::uint16_t get_curr_interval(std::uint16_t state) const;
    void clear_curr_interval(std::uint16_t state) { intervals_.erase(state); }

    void set_spare_map(spare_map spares) { spares_ = std::move(spares); }
    const spare_map& get_spare_map() const { return spares_; }
    std::size_t get_spare_map_size() const { return spares_.size(); }

    // One part's settings. For a missing part the setters do nothing.

    void set_curr_state(std::uint16_t type, std::uint16_t state, bool flip);
    void set_curr_frame(std::uint16_t type, std::uint8_t frame);
    void set_loopcount(std::uint16_t type, std::int32_t count, bool remove_at_end);
    void set_loopcount(std::string_view file, std::int32_t count, bool remove_at_end);
    void set_stop_by(std::uint16_t type, bool stop);
    bool get_stop_by(std::uint16_t type) const;

    /// What the part shows: 0xFFFF and 255 for one that is not loaded, and the frame 0 for one that is not there at
    /// all. The state 0xFFFF is the one shown.
    std::uint16_t get_curr_state(std::uint16_t type) const;
    std::uint8_t get_curr_frame(std::uint16_t type) const;
    std::uint8_t get_frame_count(std::uint16_t type, std::uint16_t state) const;
    using sbase::get_frame_count;

    /// Without a type, of the loaded part with the lowest.
    bool get_is_start_frame(std::optional<std::uint16_t> type = {}) const;
    bool is_on_end_frame(std::optional<std::uint16_t> type = {}) const;

    /// Whether a loop has been completed by that time of the animation clock; it is then counted off.
    bool get_is_end_frame(std::optional<std::uint16_t> type, std::uint32_t time);

    srect get_bounds_by_anchor2(std::span<const std::uint16_t> types) const;
    std::int32_t get_view_height_by_anchor2(std::span<const std::uint16_t> types) const;

    // Timing: of a whole state, up to the end of the frame with a sign, and that frame's index; 0, 0 and -1 for what is
    // missing. Without a type, the first part that has an answer gives it, for the spare state if none has.

    std::uint32_t get_play_total_time(std::optional<std::uint16_t> type, std::uint16_t state) const;
    std::uint32_t get_interval_time(std::optional<std::uint16_t> type, std::uint16_t state, std::uint8_t sign) const;
    std::int32_t get_sign_frame_index(std::optional<std::uint16_t> type, std::uint16_t state, std::uint8_t sign) const;

    /// The same of a file, whose textures start loading.
    static std::uint32_t get_play_total_time(std::string_view file, std::uint16_t state);
    static std::uint32_t get_interval_time(std::string_view file, std::uint16_t state, std::uint8_t sign);
    static std::int32_t get_sign_frame_index(std::string_view file, std::uint16_t state, std::uint8_t sign);

    // As a widget

    /// Attaches a widget, or restarts one that is attached and draws it last. The number has no meaning.
    void add(std::uint32_t, sbase* child);
    void remove_child(sbase* child) override;

    bool start_run() override;
    bool stop_run() override;
    void update(std::uint32_t frame_time) override;
    bool on_touch_end(touch_list touches) override;

protected:
    void on_visit(const draw_pass& pass) override;

private:
    template <class Value>
    struct common_setting
    {
        void set(Value new_value)
        {
            value = new_value;
            changed = true;
        }

        void reset(Value new_value)
        {
            excluded.clear();
            set(new_value);
        }

        bool is_due_for(std::uint16_t type) const { return changed && !excluded.contains(type); }

        Value value{};
        bool changed = false;
        std::set<std::uint16_t> excluded{};
    };

    animated_type_data* find_part(std::uint16_t type);
    animated_draw_info* find_shown(std::optional<std::uint16_t> type) const;
    animated_type_data& replace_part(std::uint16_t type, animated_type_data part);
    void show_part(animated_type_data& part, animated_resource_data& data);
    void ani_res_data_loaded(animated_resource_data& data);
    void report_if_loaded();
    void apply_settings_to(std::uint16_t type, animated_type_data& part, std::uint32_t now);
    void count_afresh(animated_type_data& part, std::int32_t count, bool remove_at_end);
    bool count_loops(animated_type_data& part, std::uint32_t now);

    template <class Question>
    auto ask_parts(std::optional<std::uint16_t> type, std::uint16_t state, Question question) const;

    bool counts_loops_ = false; ///< some part may have a loop count other than endless; first, beside the base's flags
    part_map parts_;
    common_setting<std::uint16_t> state_;
    common_setting<std::uint8_t> frame_;
    common_setting<std::int32_t> offset_y_;
    common_setting<std::int32_t> loop_count_{animated_type_data::endless};
    bool flip_ = false;
    bool random_start_ = false;
    std::map<std::uint16_t, std::uint16_t> intervals_;
    spare_map spares_;

    std::function<void(sanimation*)> loaded_hook_;
    clib::string loaded_script_;
    clib::string loop_end_script_;
    child_list children_;
};

} // namespace sui
