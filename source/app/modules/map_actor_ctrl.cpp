#include "app/modules/modules.h"
#include "app/modules/nil_tolerant.h"
#include "app/modules/point_lists.h"
#include "bind/module.h"
#include "smap/actor/map_actor_control.h"
#include "sui/widget/slabel.h"

namespace
{

using smap::map_actor_control;

void set_des_pos(map_actor_control* actor, int x, int y)
{
    if (actor)
        actor->set_des_pos({x, y});
}

app::point_values get_remain_move_path(const map_actor_control& actor)
{
    const smap::animated_control& control = actor.get_ani_ctrl();
    return {clib::snapshot(control.get_path()), control.get_path_lone_end()};
}

/// A path as a point list; nil for a nil actor.
template <auto Getter>
auto path_of(map_actor_control* actor)
{
    return [actor](lua_State* L)
    {
        if (actor)
            app::push_point_list(L, std::invoke(Getter, *actor));
        else
            lua_pushnil(L);
    };
}

int set_move_path(lua_State* L)
{
    bind::check_count(L, "set_move_path", 3, 3);
    if (const clib::ref<map_actor_control> actor = bind::check<map_actor_control*>(L, 1, "set_move_path"))
    {
        auto [points, lone_end] = app::to_point_values(L, 2);
        actor->set_move_path(std::move(points), lua_toboolean(L, 3) != 0, lone_end);
    }
    return 0;
}

} // namespace

int luaopen_map_actor_ctrl(lua_State* L)
{
    using app::unless_nil;

    bind::module module{L, "map_actor_ctrl"};
    module.type<map_actor_control>("map_actor_control", "map_actor_control").collector();
    module.function<&map_actor_control::create>("create_map_actor_ctrl")
        .function<unless_nil<&map_actor_control::get_ani_ctrl>>("get_ani_ctrl")
        .function<&set_des_pos>("set_des_pos")
        .function<unless_nil<&map_actor_control::set_height>>("set_height")
        .function<unless_nil<&map_actor_control::set_text_is_show_top>>("set_text_is_show_top")
        .function<unless_nil<&map_actor_control::get_name>>("get_name")
        .function<unless_nil<&map_actor_control::get_title>>("get_title")
        .function<unless_nil<&map_actor_control::reset_font_location>>("layout_name_title")
        .function<&path_of<&map_actor_control::get_curr_logic_path>>("get_curr_logic_path")
        .function<&path_of<&map_actor_control::get_curr_pixel_path>>("get_curr_pixel_path")
        .native<&set_move_path>("set_move_path")
        .function<&path_of<&get_remain_move_path>>("get_remain_move_path");
    return module.open();
}
