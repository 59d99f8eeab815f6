// A widget's making, showing and place in the tree. Its geometry is in sbase_geometry.cpp, its events in
// sbase_events.cpp.
#include "sui/widget/sbase.h"

#include "clib/memory/map.h"
#include "sui/data/sdata_library.h"
#include "sui/data/spainter.h"
#include "sui/widget/smanager.h"

namespace sui
{
namespace
{

/// How many widgets a walk of the tree may meet from any widget, counting one once for each line of containers that
/// leads to it. Without a limit, containers that share their children could make every walk twice as long with each
/// level.
constexpr std::uint64_t most_lines = std::uint64_t{1} << 20;

/// Whether a ring has two members or more.
template <class Ring>
bool has_several(const Ring& members)
{
    int count = 0;
    return members.any_of([&](const auto&) { return ++count == 2; });
}

} // namespace

/// What is known of the widgets that a walk has met and may meet again: those where lines of containers join.
struct sbase::reach_cache : clib::map<const sbase*, std::optional<reach>>
{
};

sbase::sbase(sui_type type) : type_(type)
{
    const smanager& manager = smanager::get_instance();
    set_filter_by_screen(manager.get_filter_by_screen());
    set_filter_by_scene(manager.get_filter_by_scene());
}

sbase::~sbase()
{
    while (sbase* child = linked_children_.front())
        child->link_to(nullptr);
}

bool sbase::init(const sdata* record)
{
    if (!record || record->get_type() != type_)
        return false;
    apply_record(*record);
    return true;
}

bool sbase::init(const spainter* painter)
{
    if (!painter || painter->get_type() != type_)
        return false;
    init(painter->get_sdata());
    apply_painter(*painter);
    return true;
}

void sbase::apply_record(const sdata& record)
{
    library_ = record.get_library();
    set_width_height(record.get_width(), record.get_height());
    box_offset_ = {static_cast<float>(record.get_box_offset_x()), static_cast<float>(record.get_box_offset_y())};
    name_.clear();
    apply_settings(record.get_settings());
}

void sbase::apply_painter(const spainter& painter)
{
    set_position(painter.get_x(), painter.get_y());
    set_scale(painter.get_scale_x(), painter.get_scale_y());
    set_alpha(painter.get_alpha());
    apply_settings(painter.get_settings());
}

/// An empty name leaves the widget's as it is; the flags always apply.
void sbase::apply_settings(const widget_settings& settings)
{
    if (!settings.name.empty())
        name_ = settings.name;
    for (std::size_t index = 0; index < handler_names::count; ++index)
    {
        if (const auto event = static_cast<handler>(index); !settings.handlers[event].empty())
            set_script(event, settings.handlers[event]);
    }
    receives_touches_ = settings.receives_touches;
    receives_drags_ = settings.receives_drags;
}

void sbase::show()
{
    show_in(false);
}

void sbase::show_top()
{
    show_in(true);
}

void sbase::show_in(bool top_list)
{
    shown_ = true;
    if (parent_)
        start_run();
    else if (top_list)
        smanager::get_instance().show_sui_top(this);
    else
        smanager::get_instance().show_sui(this);
}

void sbase::hide()
{
    if (!std::exchange(shown_, false))
        return;
    stop_run();
    if (!parent_)
        smanager::get_instance().hide_sui(this);
}

void sbase::set_parent(sbase* parent, bool detach)
{
    if (parent && parent->descends_from(*this))
        return;

    const clib::ref<sbase> self{this}; // the old parent's reference may be the last
    if (parent_ && detach)
        parent_->remove_child(this);
    link_to(parent);
    set_parent_node(parent);
}

void sbase::link_to(sbase* parent)
{
    parent_ = parent;
    if (parent)
        in_parent_.join(parent->linked_children_);
    else
        in_parent_.leave();
}

/// A widget's parent and its node's can differ, so both lines are followed.
bool sbase::descends_from(const sbase& ancestor) const
{
    for (const sbase* widget = this; widget; widget = widget->parent_)
    {
        if (widget == &ancestor)
            return true;
    }
    for (const node* above = get_parent_node(); above; above = above->get_parent_node())
    {
        if (above == &ancestor)
            return true;
    }
    return false;
}

bool sbase::can_hold(const sbase& child) const
{
    if (descends_from(child))
        return false;
    reach_cache seen_below;
    reach_cache seen_above;
    const reach below = child.reach_below(seen_below);
    const std::optional<reach> above = reach_above(child, seen_above);
    return above && below.levels + above->levels <= max_depth && below.lines * above->lines <= most_lines;
}

/// Lines down from a widget meet again only in one that several containers hold, and that is worked out once.
sbase::reach sbase::reach_below(reach_cache& seen) const
{
    const bool joins = has_several(holders_);
    if (const auto known = joins ? seen.find(this) : seen.end(); known != seen.end())
        return *known->second;
    reach own{1, 1};
    held_.for_each(
        [&](const child_ref& child)
        {
            const reach below = child->reach_below(seen);
            own.levels = std::max(own.levels, below.levels + 1);
            own.lines = std::min(own.lines + below.lines, most_lines + 1);
        });
    if (joins)
        seen.emplace(this, own);
    return own;
}

/// Lines up from a widget meet again only in a container of several, and that is worked out once.
std::optional<sbase::reach> sbase::reach_above(const sbase& avoided, reach_cache& seen) const
{
    const bool joins = has_several(held_);
    if (const auto known = joins ? seen.find(this) : seen.end(); known != seen.end())
        return known->second;
    std::optional<reach> own;
    if (this != &avoided)
    {
        own = reach{1, 0};
        const bool meets_avoided = holders_.any_of(
            [&](const child_ref& hold)
            {
                const std::optional<reach> above = hold.holder()->reach_above(avoided, seen);
                if (above)
                {
                    own->levels = std::max(own->levels, above->levels + 1);
                    own->lines = std::min(own->lines + above->lines, most_lines + 1);
                }
                return !above;
            });
        if (meets_avoided)
            own.reset();
        else
            own->lines = std::max<std::uint64_t>(own->lines, 1); // the top of the tree is a line of its own
    }
    if (joins)
        seen.emplace(this, own);
    return own;
}

child_ref sbase::adopt(sbase& child)
{
    if (!can_hold(child))
        return {};
    child_ref held{*this, child};
    child.set_parent(this, true);
    return held;
}

void sbase::disown(sbase& child) const
{
    if (child.parent_ == this)
        child.set_parent(nullptr, false);
}

sbase* sbase::find(std::string_view path) const
{
    constexpr std::string_view separators = " .:\t\r\n";
    sbase* found = nullptr;
    for (std::size_t start = 0; (start = path.find_first_not_of(separators)) != std::string_view::npos;)
    {
        const std::string_view name = path.substr(start, path.find_first_of(separators, start) - start);
        found = (found ? found : this)->_find(name);
        if (!found)
            break;
        path.remove_prefix(start + name.size());
    }
    return found;
}

void sbase::set_z(std::int32_t z)
{
    if (std::exchange(z_, z) != z && parent_)
        parent_->mark_order_changed();
}

} // namespace sui
