/*
 * Turns events of the map view into calls of Lua functions by name. They share raise_event, which
 * passes the arguments on and returns whether the script took the event. Only the end of a touch
 * has conditions of its own before the call.
 */
#include "smap/view/map_events.h"

#include "clib/script/callback.h"
#include "smap/view/smap_view.h"
#include "sui/widget/smanager.h"

namespace smap
{
namespace
{

bool raise_event(std::string_view name, const auto&... arguments)
{
    return clib::call_by_name(name, clib::message_form::error_fed_not_exits_spaced, arguments...).taken;
}

} // namespace

bool script_index_task_complete(const smap_view& view, std::string_view name)
{
    return raise_event(name, view.get_uname());
}

bool script_bitmap_task_complete(const smap_view& view, std::string_view name)
{
    return raise_event(name, view.get_uname());
}

bool script_modify_show_rect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                             std::string_view name)
{
    return raise_event(name, x, y, width, height);
}

bool script_rich_touch_end(smap_view& view, const sui::widget_list& items, std::string_view name)
{
    // Tested before the touch-only rule, so that without a handler the view gets no cancel either.
    if (name.empty())
        return false;
    if (!sui::smanager::get_instance().allows_touch_scripts(&view))
    {
        view.on_touch_canel({});
        return false;
    }

    const auto list_ids = [&](clib::lua_table& ids)
    {
        int index = 0;
        // Lua lists count from 1, hence the increment before use: two items fill places 1 and 2
        // with their pids, in the order of `items`.
        for (const clib::ref<sui::sbase>& item : items)
            ids.set(++index, item->get_pid());
    };
    return raise_event(name, list_ids);
}

} // namespace smap
