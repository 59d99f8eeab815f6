// The parts and the life of the widget; sanimation_queries.cpp has what only reads them.
#include "sui/animation/sanimation.h"

#include "clib/log/log.h"
#include "clib/math/numbers.h"
#include "sui/animation/animated_resource_manager.h"
#include "sui/animation/animation_events.h"
#include "sui/widget/child_walk.h"
#include "sui/widget/local_space.h"
#include "sui/widget/smanager.h"

namespace sui
{
namespace
{

// Also marks a part that has run its last loop, since `count_loops` puts it in place of the
// used-up count.
constexpr std::int32_t endless = animated_type_data::endless;

// Loops and frames are both timed by this clock, so the times given to the draw info can be
// compared with each other.
std::uint32_t animation_clock()
{
    return smanager::get_instance().get_anim_tick();
}

} // namespace

sanimation::~sanimation()
{
    // The requests hold a bare `this`, so they must be gone before the widget is.
    animated_resource_manager::get_instance().clear_ready_sign(this);
    while (!children_.empty())
        sanimation::remove_child(children_.back().get());
}

// Parts

void sanimation::load_file_ex(std::string_view file, std::uint16_t type, std::int32_t keep_time, bool can_be_hit)
{
    if (is_exist_in_data(file))
    {
        clib::log::print_error("error the same file repeated load load_file_ex: %s.\n", clib::string{file}.c_str());
    }
    else if (animated_resource_data* const data = animated_resource_manager::get_instance().load(file, keep_time))
    {
        // The part is replaced after the load has succeeded, so a file that fails leaves the old
        // part of this type in place.
        show_part(replace_part(type, {clib::string{file}, keep_time, can_be_hit}), *data);
        update_view();
    }
}

void sanimation::load_async_ex(std::string_view file, std::uint16_t type, std::int32_t keep_time, bool can_be_hit)
{
    if (is_exist_in_data(file))
        clib::log::print_error("error the same file repeated load (load_async_ex): %s.\n", clib::string{file}.c_str());
    else
        replace_part(type, {clib::string{file}, keep_time, can_be_hit});
}

void sanimation::load_async_start()
{
    // A cached resource reports from inside its request, and the script that hears of it may change any part.
    const clib::ref<sanimation> self{this};
    // The walk goes over a copy, because a callback may add or remove parts. Each part is
    // therefore looked up again by type before it is used.
    for (const auto& [type, queued] : clib::snapshot(parts_))
    {
        animated_type_data* const part = find_part(type);
        // Setting `requested` in the test keeps a second start from asking twice for a part that
        // is still waiting.
        if (!part || part->shown || std::exchange(part->requested, true))
            continue;

        const auto on_ready = [this](animated_resource_data& data) { ani_res_data_loaded(data); };
        // The path is passed as a copy, since a callback from inside this call may remove the part
        // that owns the string.
        if (!animated_resource_manager::get_instance().load_async(clib::string{part->file}, {this, on_ready},
                                                                  part->keep_time))
        {
            // No callback follows a null result. The failed part may have been the last one
            // awaited, so the others are reported from here.
            remove_part(type);
            report_if_loaded();
        }
    }
}

animated_type_data& sanimation::replace_part(std::uint16_t type, animated_type_data part)
{
    // The old part's resource has to be removed while its pointer is still known; assigning over
    // the part would lose it.
    remove_part(type);
    return parts_[type] = std::move(part);
}

void sanimation::show_part(animated_type_data& part, animated_resource_data& data)
{
    part.shown = &insert_resource(data);
    // Marked as changed so that the next `update_view` gives the current state and offset to the
    // newcomer.
    state_.changed = true;
    offset_y_.changed = true;
}

void sanimation::ani_res_data_loaded(animated_resource_data& data)
{
    for (auto& [type, part] : parts_)
    {
        // A part that was given another file since the request matches nothing, and the late
        // resource is ignored.
        if (part.file == data.get_path() && !part.shown)
        {
            show_part(part, data);
            // The loop must end here: the report runs a hook and a script, which may change
            // `parts_`.
            return report_if_loaded();
        }
    }
}

void sanimation::report_if_loaded()
{
    // Waits until there are as many resources as parts, so a set of parts is reported as a whole.
    if (parts_.empty() || get_res_count() != parts_.size())
        return;

    const clib::ref<sanimation> self{this};
    // Settings are applied first, so that the hook and the script find the parts as they will be
    // drawn.
    update_view();
    // Called through a copy, because the hook may replace `loaded_hook_` while it runs.
    if (const auto hook = loaded_hook_)
        hook(this);
    script_ani_loaded(loaded_script_, get_pid());
}

void sanimation::remove_part(std::uint16_t type)
{
    // The part leaves the map before its resource is removed. One that was still waiting has no
    // resource to remove.
    if (const auto removed = parts_.extract(type); removed && removed.mapped().shown)
        remove_resource(*removed.mapped().shown);
}

void sanimation::remove_part(std::string_view file)
{
    const auto found = std::ranges::find_if(parts_, [file](const auto& entry) { return entry.second.file == file; });
    if (found != parts_.end())
        remove_part(found->first);
}

void sanimation::remove_all_part()
{
    while (!parts_.empty())
        remove_part(parts_.begin()->first);
}

void sanimation::clear_all()
{
    remove_all_part();
    reset_all();
    update_view();
}

animated_type_data* sanimation::find_part(std::uint16_t type)
{
    const auto found = parts_.find(type);
    return found == parts_.end() ? nullptr : &found->second;
}

// Settings

void sanimation::update_view()
{
    if (const animated_draw_info* const first = random_start_ ? find_shown({}) : nullptr)
    {
        // The range comes from the state with the lowest id, whichever state is current. The frame
        // is drawn again at each call while `random_start_` is on.
        if (const auto& states = first->get_data().get_resource().states; !states.empty())
            frame_.value = static_cast<std::uint8_t>(clib::math::rand(0, states.begin()->second.frame_count() - 1));
    }

    // One time for all parts keeps their frames in step.
    const std::uint32_t now = animation_clock();
    for (auto& [type, part] : parts_)
    {
        if (part.shown)
            apply_settings_to(type, part, now);
    }
    // Cleared after the loop, since each part has to see the same flags.
    state_.changed = frame_.changed = offset_y_.changed = loop_count_.changed = false;
    update_ani_view_all();
}

// Hands the stored settings to one part. A state or frame of the part's own goes before the shared
// one: its state is applied at every call, its frame once for each time it is set.
void sanimation::apply_settings_to(std::uint16_t type, animated_type_data& part, std::uint32_t now)
{
    animated_draw_info& shown = *part.shown;
    if (part.state != animated_draw_info::no_state)
        shown.set_ani_state(part.state, spares_, part.flip, get_curr_interval(part.state), part.can_be_hit);
    else if (state_.is_due_for(type))
        shown.set_ani_state(state_.value, spares_, flip_, get_curr_interval(state_.value), part.can_be_hit);

    // Before the frame, which a part that is still stopped would refuse.
    if (loop_count_.is_due_for(type))
    {
        count_afresh(part, loop_count_.value, part.remove_at_end);
        // A shared count of 0 means standing still; any other count sets the part going again.
        shown.set_stop(loop_count_.value == 0, animated_draw_info::no_frame);
    }

    if (std::exchange(part.frame_changed, false))
        shown.set_ani_frame(part.frame, now);
    else if (frame_.is_due_for(type))
        shown.set_ani_frame(frame_.value, now);

    if (offset_y_.is_due_for(type))
        shown.set_ani_offsety(offset_y_.value);
}

void sanimation::count_afresh(animated_type_data& part, std::int32_t count, bool remove_at_end)
{
    part.loop_count = count;
    part.remove_at_end = remove_at_end;
    // The flag is just raised here. `update` lowers it once no part is counting.
    counts_loops_ |= count != endless;
    if (part.shown)
        part.shown->restart_loop(animation_clock());
}

void sanimation::set_curr_state(std::uint16_t state, bool flip)
{
    state_.set(state);
    flip_ = flip;
}

void sanimation::set_curr_loopcount(std::int32_t count, bool remove_at_end)
{
    // The count is stored for `update_view` and also given to the parts now, so counting starts at
    // once while the stop for 0 waits.
    loop_count_.set(count);
    for (auto& [type, part] : parts_)
    {
        if (!is_excluded_loop(type))
            count_afresh(part, count, remove_at_end);
    }
}

void sanimation::reset_all()
{
    state_.value = frame_.value = 0;
    offset_y_.value = 0;
    // Changes to state and frame that were not yet applied are dropped, not handed out as zeros.
    state_.changed = frame_.changed = false;
}

void sanimation::reset_all_state()
{
    state_.reset(0);
    for (auto& [type, part] : parts_)
    {
        // Without a state of its own the part follows the shared one again.
        part.state = animated_draw_info::no_state;
        part.flip = false;
    }
}

void sanimation::reset_all_frame()
{
    frame_.reset(0);
    for (auto& [type, part] : parts_)
        part.frame = animated_draw_info::no_frame;
}

void sanimation::reset_all_offsety()
{
    offset_y_.reset(0);
}

void sanimation::reset_all_loop()
{
    // Exclusions go first, or the excluded types would keep their old counts.
    clear_excluded_loop();
    set_curr_loopcount(endless, false);
}

void sanimation::set_curr_state(std::uint16_t type, std::uint16_t state, bool flip)
{
    if (animated_type_data* const part = find_part(type))
    {
        part->state = state;
        part->flip = flip;
    }
}

void sanimation::set_curr_frame(std::uint16_t type, std::uint8_t frame)
{
    if (animated_type_data* const part = find_part(type))
    {
        part->frame = frame;
        // Makes the next `update_view` apply the frame once. The number itself stays, and
        // `count_loops` stops the part on it.
        part->frame_changed = true;
    }
}

void sanimation::set_loopcount(std::uint16_t type, std::int32_t count, bool remove_at_end)
{
    if (animated_type_data* const part = find_part(type))
        count_afresh(*part, count, remove_at_end);
}

void sanimation::set_loopcount(std::string_view file, std::int32_t count, bool remove_at_end)
{
    for (auto& [type, part] : parts_)
    {
        // By file the count reaches shown parts, while the overload by type also reaches one still
        // waiting.
        if (part.shown && part.file == file)
            count_afresh(part, count, remove_at_end);
    }
}

void sanimation::set_stop_by(std::uint16_t type, bool stop)
{
    if (animated_draw_info* const shown = find_shown(type))
    {
        // Takes effect immediately, without an `update_view`.
        shown->set_stop(stop, animated_draw_info::no_frame);
        update_ani_view_rect();
    }
}

// As a widget

void sanimation::add(std::uint32_t, sbase* child)
{
    if (!child || !can_hold(*child))
        return;
    // `remove_child` may drop the last other reference to the child.
    const clib::ref<sbase> held{child};
    // A child that is already here is taken out first, so adding it again moves it to the end
    // instead of listing it twice.
    remove_child(child);
    if (child_ref attached = adopt(*child))
    {
        children_.push_back(std::move(attached));
        child->start_run();
    }
}

void sanimation::remove_child(sbase* child)
{
    // Erasing the child from the list may release it, yet it is still needed for the two calls
    // after that.
    const clib::ref<sbase> held{child};
    if (erase_first(children_, child))
    {
        child->stop_run();
        disown(*child);
    }
}

bool sanimation::start_run()
{
    smanager::get_instance().add_update(this);
    return true;
}

bool sanimation::stop_run()
{
    smanager::get_instance().remove_update(this);
    return true;
}

void sanimation::update(std::uint32_t)
{
    const std::uint32_t now = animation_clock();
    clib::vector<std::uint16_t> looped;
    // The flag is lowered here and raised again by each part that still has loops to count.
    if (std::exchange(counts_loops_, false)) // most animations loop without end, and need not walk their parts
    {
        for (auto next = parts_.begin(); next != parts_.end();)
        {
            // Steps on before the part is handled, because removing it would invalidate its
            // iterator.
            auto& [type, part] = *next++;
            const bool completed = count_loops(part, now);
            counts_loops_ |= part.loop_count != endless;
            if (!completed)
                continue;
            looped.push_back(type);
            // After a completed loop, `endless` means that it was the last one.
            if (part.loop_count == endless && part.remove_at_end)
                remove_part(looped.back());
        }
    }

    advance_frames(now);
    // Scripts are called after the walk, as they may change the parts. A part gets one event per
    // update, even if several of its loops ended since the last.
    for (const std::uint16_t type : looped)
        script_ani_loop_end(loop_end_script_, get_pid(), type);
}

/// True when the part has completed a loop that counts. After its last it is stopped, and counts no more.
bool sanimation::count_loops(animated_type_data& part, std::uint32_t now)
{
    const std::uint32_t loops = part.shown && part.loop_count != endless ? part.shown->take_loops(now) : 0;
    if (loops == 0)
        return false;

    // With 3 left and 1 loop done, 2 remain. With 2 left and 3 done the result is -1, which ends
    // the part like 0 does. The difference is 64-bit because the loops are unsigned 32-bit.
    const std::int64_t left = std::int64_t{part.loop_count} - loops;
    part.loop_count = left < 1 ? endless : static_cast<std::int32_t>(left);
    if (left < 1)
    {
        const bool has_own_frame = part.frame != animated_draw_info::no_frame;
        // The part rests on its own frame if it has one, else on the one before the shared frame:
        // 5 gives 4, and 0 wraps to 255 in the cast.
        part.shown->set_stop(true, has_own_frame ? part.frame : static_cast<std::uint8_t>(frame_.value - 1));
        update_ani_view_rect();
    }
    return true;
}

bool sanimation::on_touch_end(touch_list touches)
{
    // A touch that fails the check ends as a cancel, and a script without an answer counts as
    // false.
    return check_touch(touches) ? call_script_end(touches).value_or(false) : on_touch_canel(touches);
}

void sanimation::on_visit(const draw_pass& pass)
{
    if (!is_show())
        return;
    place(pass);

    const draw_pass own = child_pass(pass);
    const srect& bounds = get_bounds_by_anchor();
    // A negative scale swaps the edges: x 10 and width 20 at scale -1 give -10 and -30, so left
    // becomes -30. The braces make `minmax` return values instead of references to temporaries.
    const auto [left, right] = std::minmax({bounds.x * own.scale_x, (bounds.x + bounds.width) * own.scale_x});
    const auto [top, bottom] = std::minmax({bounds.y * own.scale_y, (bounds.y + bounds.height) * own.scale_y});
    // Leaving here passes over the children as well as the sprites.
    if (is_filtered_out({own.x + left, own.y + top, right - left, bottom - top}))
        return;

    const local_space space{*this};
    draw_sprites(pass.gray);
    // Children are visited after the widget's own sprites, in the order they were added.
    visit_each(children_, own);
}

} // namespace sui
