/*
 * Holds a list of children for each frame and shows one frame at a time. shown_children_ is a
 * working copy of the current frame's list; drawing, touches and drags use it, and sorting by z
 * reorders it without changing the frame. Frame changes go through _frame, which drops the old
 * children, tells the script and shows the new ones. For a looping component, start_run joins the
 * manager's update list, update turns elapsed time into steps, and play turns steps into a frame
 * and a count of passes.
 */
#include "sui/widget/scomponent.h"

#include "sui/data/container_records.h"
#include "sui/data/painters.h"
#include "sui/widget/child_walk.h"
#include "sui/widget/local_space.h"
#include "sui/widget/sbase_factory.h"
#include "sui/widget/sdown_manager.h"
#include "sui/widget/smanager.h"
#include "sui/widget/stemp.h"

namespace sui
{
namespace
{

auto given_widget(sbase* widget)
{
    return [widget] { return clib::ref<sbase>{widget}; };
}

// Loading waits until add_named calls the lambda, which it does only when the wanted element isn't
// found. The pointer is captured and not the text, so the text must last until then.
auto widget_named(const char* name)
{
    return [name] { return smanager::get_instance().load_lib(clib::text_or_empty(name)); };
}

} // namespace

void scomponent::apply_record(const sdata& record)
{
    sbase::apply_record(record);
    const auto& component = static_cast<const sdata_component&>(record);
    interval_ = component.interval;
    play_ = component.play;
    for (const sdata_component_frame& described : component.frames)
    {
        // A frame is added even if none of its children can be built, so frame numbers stay those
        // of the record.
        sframe& frame = frames_.emplace_back(*this);
        for (const std::unique_ptr<spainter>& painter : described.painters)
        {
            if (const clib::ref<sbase> child = sbase_factory::create_sbase(painter.get()))
            {
                child->set_parent(this, true);
                frame.add_sbase(*child);
            }
        }
    }
    // This has to follow the loop, since _frame does nothing while there are no frames.
    _frame(play_.first_frame);
}

void scomponent::apply_painter(const spainter& painter)
{
    sbase::apply_painter(painter);
    play_ = static_cast<const spainter_component&>(painter).play;
    _frame(play_.first_frame);
}

bool scomponent::add_child(slot place, sbase* child)
{
    if (!child || place.frame > last_frame || !can_hold(*child))
        return false;

    // Fills the gap with empty frames: adding to frame 5 of a component with two frames makes
    // frames 2 to 5. The last_frame check above bounds this loop.
    while (frames_.size() <= place.frame)
        frames_.emplace_back(*this);
    if (child->get_parent() != this)
        child->set_parent(this, false);
    frames_[place.frame].add_sbase(*child, place.position.value_or(UINT32_MAX));

    const bool current = place.frame == current_frame_;
    if (current || place.position)
        child->set_visible(true);
    if (current && place.position)
    {
        // The shown list may be sorted by z, so a position in the frame doesn't tell the place
        // there. The list is copied afresh from the frame instead.
        drop_shown_children();
        show_children();
    }
    else if (current)
    {
        shown_children_.emplace_back(child);
        mark_order_changed();
        child->start_run();
    }
    if (frames_.size() == 1)
        _frame(0);
    return true;
}

// Tries the library first. Failing that, the substitute is added directly, or, if a download is
// wanted, inside a placeholder that is handed to the download manager.
template <class Substitute>
bool scomponent::add_named(slot place, const char* name, Substitute get_substitute, bool download)
{
    if (!name || place.frame > last_frame)
        return false;

    smanager& manager = smanager::get_instance();
    const element_name wanted = manager.locate(name);
    if (const clib::ref<sbase> widget = manager.load_lib(wanted))
        return add_child(place, widget.get());

    const clib::ref<sbase> substitute = get_substitute();
    if (!download)
        return add_child(place, substitute.get());

    const auto placeholder = clib::make_ref<stemp>();
    // The substitute is checked here because add_child sees only the placeholder. Having no
    // substitute is allowed.
    if ((substitute && !can_hold(*substitute)) || !placeholder->set_replace(substitute.get()) ||
        !add_child(place, placeholder.get()))
        return false;
    // Begun only once the placeholder has its place, so a refused add starts no download.
    sdown_manager::get_instance().start_down(wanted.path, wanted.element, placeholder.get());
    return true;
}

bool scomponent::add(std::uint32_t frame, const char* name, sbase* substitute, bool download)
{
    return add_named({frame, {}}, name, given_widget(substitute), download);
}

bool scomponent::add(std::uint32_t frame, std::uint32_t position, const char* name, sbase* substitute, bool download)
{
    return add_named({frame, position}, name, given_widget(substitute), download);
}

bool scomponent::add(std::uint32_t frame, const char* name, const char* substitute)
{
    return add_named({frame, {}}, name, widget_named(substitute), true);
}

bool scomponent::add(std::uint32_t frame, std::uint32_t position, const char* name, const char* substitute)
{
    return add_named({frame, position}, name, widget_named(substitute), true);
}

void scomponent::remove_child(sbase* child)
{
    if (!child || child->get_parent() != this)
        return;

    // Keeps the child alive for stop_run after the frames and the shown list have let go of it.
    const clib::ref<sbase> leaving{child};
    disown(*child);
    for (sframe& frame : frames_)
        frame.remove_sbase(*child);
    if (erase_first(shown_children_, child))
        child->stop_run();
}

bool scomponent::remove_child(std::uint32_t frame, std::uint32_t position)
{
    const clib::ref<sbase> child = frame < frames_.size() ? frames_[frame].get_child(position) : nullptr;
    if (!child || child->get_parent() != this)
        return false;

    disown(*child);
    child->hide();
    frames_[frame].remove_sbase(*child);
    erase_first(shown_children_, child.get());
    return true;
}

void scomponent::replace(sbase* child, sbase* old_child)
{
    if (!child || !old_child || !can_hold(*child))
        return;

    const clib::ref<sbase> leaving{old_child};
    disown(*old_child);
    child->set_parent(this, false);
    for (sframe& frame : frames_)
        frame.replace(*child, *old_child);
    if (const auto shown = position_of(shown_children_, old_child); shown != shown_children_.end())
    {
        // The new child takes over the z values as well as the slot, so the next sort leaves it
        // where the old one stood.
        child->set_z(old_child->get_z());
        child->set_zsort(old_child->is_zsort());
        *shown = child;
    }
}

sbase* scomponent::_find(std::string_view name) const
{
    // Frames are searched in order, so if two hold the name, the child in the lower frame is
    // returned.
    for (const sframe& frame : frames_)
    {
        if (sbase* child = frame.find(name))
            return child;
    }
    return nullptr;
}

std::uint32_t scomponent::get_frame_element(std::uint32_t frame) const
{
    return frame < frames_.size() ? frames_[frame].get_element_count() : 0;
}

bool scomponent::clear_frame(std::uint32_t frame)
{
    if (frame < frames_.size())
        frames_[frame].clear();
    if (frame == current_frame_)
        drop_shown_children();
    return false;
}

bool scomponent::frame(std::uint32_t index)
{
    // Makes the choice outlast the next start: choose_starting_frame clears the flag and leaves
    // the frame alone, even if the component is set to restart.
    frame_chosen_ = true;
    starts_at_frame_zero_ = false;
    _frame(index);
    return true;
}

bool scomponent::next_frame(std::uint32_t steps)
{
    _frame(current_frame_ + steps);
    return true;
}

void scomponent::_frame(std::uint32_t index)
{
    // The first test also guards the remainder against a count of 0. Asking for the frame already
    // shown changes nothing and doesn't call the script.
    if (frames_.empty() || index % get_frame_count() == current_frame_)
        return;

    index %= get_frame_count();
    drop_shown_children();
    // The handler runs between the two frames: the old children are gone, and current_frame_ still
    // holds the old index.
    call_script_frame_change(static_cast<std::int32_t>(index));
    current_frame_ = index;
    show_children();
}

void scomponent::show_children()
{
    const child_list& children = frames_[current_frame_].get_children();
    shown_children_.assign(children.begin(), children.end());
    mark_order_changed();
    for (const clib::ref<sbase>& child : shown_children_)
    {
        child->set_parent(this, false);
        child->start_run();
    }
}

void scomponent::drop_shown_children()
{
    for (const clib::ref<sbase>& child : shown_children_)
    {
        child->stop_run();
        // A child that has meanwhile been given to another parent keeps its new link.
        if (child->get_parent_node() == this)
            child->set_parent_node(nullptr);
    }
    shown_children_.clear();
}

bool scomponent::start_run()
{
    if (!is_show())
        return false;

    // A single frame needs no updates. Checking running_ keeps a repeated start from resetting the
    // passes and the elapsed time.
    if (!running_ && frames_.size() > 1 && play_.loop)
    {
        smanager& manager = smanager::get_instance();
        manager.add_update(this);
        running_ = true;
        played_ = 0;
        elapsed_ = 0;
        last_tick_ = manager.get_ui_tick();
    }
    // The starting frame is chosen once for each run; stop_run clears the flag for the next.
    if (!std::exchange(started_, true))
        choose_starting_frame();
    for (const clib::ref<sbase>& child : shown_children_)
        child->start_run();
    return true;
}

void scomponent::choose_starting_frame()
{
    // A frame picked by frame() comes first, then the restart setting, then the one-time start at
    // frame 0. Otherwise the component goes on from where it stood.
    if (std::exchange(frame_chosen_, false))
        return;
    if (play_.restart)
        _frame(play_.first_frame);
    else if (std::exchange(starts_at_frame_zero_, false))
        _frame(0);
}

bool scomponent::stop_run()
{
    started_ = false;
    for (const clib::ref<sbase>& child : shown_children_)
        child->stop_run();
    if (std::exchange(running_, false))
        smanager::get_instance().remove_update(this);
    return true;
}

void scomponent::update(std::uint32_t)
{
    if (!running_) // it stays in the update list to the end of the frame in which it is stopped
        return;

    const std::uint32_t now = smanager::get_instance().get_ui_tick();
    // Unsigned subtraction stays right when the tick wraps: from 4294967290 to 10 is 16. A last
    // tick of 0 counts as no reading, so no time is added.
    if (const std::uint32_t before = std::exchange(last_tick_, now); before != 0)
        elapsed_ += now - before;

    // At least 1, since it is a divisor. With an interval of 100 and 250 elapsed, two steps are
    // played and 50 are kept for the next update.
    const std::int32_t interval = std::max(interval_, 1);
    const std::int64_t steps = elapsed_ / interval;
    elapsed_ %= interval;
    if (steps > 0)
        play(steps);
}

void scomponent::play(std::int64_t steps)
{
    const std::uint32_t count = get_frame_count();
    // Read as signed, an index of UINT32_MAX is -1, so one step from it reaches frame 0.
    const std::int64_t reached = static_cast<std::int32_t>(current_frame_) + steps;
    if (play_.repeat_count != frame_settings::endless)
    {
        // With 4 frames, 3 steps from frame 2 reach 5: one more pass, and frame 1 is shown. A
        // repeat count below 1 is treated as 1.
        const std::int64_t passes = played_ + reached / count;
        if (passes >= std::max(play_.repeat_count, 1))
        {
            call_script_play_end();
            stop_run();
            // Playing ends on the last frame, however far the steps would have gone.
            _frame(count - 1);
            return;
        }
        played_ = static_cast<std::int32_t>(passes);
    }
    _frame(static_cast<std::uint32_t>(reached % count));
}

bool scomponent::on_touch_begin(touch_list touches)
{
    if (!check_touch(touches))
        return false;
    // A handler that returns true keeps the touch from the children. If no child takes it either,
    // a move or end handler is reason enough to accept it.
    return call_script_begin(touches).value_or(false) || pick_event_child(touches) || follows_touches();
}

bool scomponent::on_touch_move(touch_list touches)
{
    if (!call_script_move(touches).value_or(false))
        return move_current_item(touches);
    // Once the script takes the move, the child that had the touch is told that it is cancelled.
    canel_current_item(touches);
    return true;
}

bool scomponent::on_touch_end(touch_list touches)
{
    // The child comes first: if it takes the end, the component's own end handler isn't run.
    return end_current_item(touches) || call_script_end(touches).value_or(false);
}

bool scomponent::on_touch_canel(touch_list touches)
{
    canel_current_item(touches);
    call_script_canel(touches);
    return true;
}

bool scomponent::pick_event_child(touch_list touches)
{
    // The old choice goes before any child is asked, so it can't linger when nobody takes the new
    // touch.
    event_child_.forget();
    event_child_.set(choose_event_child(touches));
    return static_cast<bool>(event_child_);
}

bool scomponent::move_current_item(touch_list touches)
{
    if (!event_child_)
        return false;
    event_child_.move(touches);
    return true;
}

clib::ref<sbase> scomponent::choose_event_child(touch_list touches)
{
    // Handlers can change the shown list while the touch is offered, so this copy records where
    // each child stood.
    const widget_list before = shown_children_;
    const clib::ref<sbase> child = offer_touch(shown_children_, walk::topmost_first, touches);

    // A child that its own handler removed or moved doesn't get the rest of the touch.
    const std::ptrdiff_t index = position_of(before, child.get()) - before.begin();
    // The child must still be at its old index. If nobody took the touch, the index is the old
    // size, and the result is null.
    return index < std::ssize(shown_children_) && shown_children_[index] == child ? child : nullptr;
}

clib::ref<sbase> scomponent::choose_drag_target(sbase* dragged, touch_list touches)
{
    return offer_drag(shown_children_, walk::topmost_first, dragged, touches);
}

void scomponent::on_visit(const draw_pass& pass)
{
    if (!is_show())
        return;
    place(pass);
    const local_space space{*this};
    frame_visit(child_pass(pass));
}

void scomponent::frame_visit(const draw_pass& children)
{
    // The sort is stable, so children with equal z keep their order in the list.
    if (take_order_changed() && is_zsort())
        std::ranges::stable_sort(shown_children_, {}, &sbase::get_z);
    visit_each(shown_children_, children);
}

} // namespace sui
