#include "app/downloads/smap_down_tool.h"
#include "app/modules/modules.h"
#include "app/modules/point_lists.h"
#include "bind/module.h"
#include "smap/map_manager.h"
#include "smap/view/smap_view.h"
#include "sui/animation/sanimation.h"
#include "sui/widget/smanager.h"

namespace app
{
namespace
{

using smap::map_manager;
using smap::smap_view;

constexpr int module_version = 20130815;

smap::map_view_manager& views()
{
    return map_manager::get_instance().get_view_manager();
}

/// Null during the first start script.
smap_view* get_map_view()
{
    return views().get_map_view();
}

/// Calls a member of the view; without a view that does nothing, and gives 0 or false.
template <auto Member, class... Arguments>
auto on_view(Arguments... arguments)
{
    using result = std::invoke_result_t<decltype(Member), smap_view&, Arguments...>;
    smap_view* const view = get_map_view();
    return view ? (view->*Member)(arguments...) : result();
}

template <void (smap_view::*Member)(sui::sbase&)>
void on_layer(sui::sbase* widget)
{
    if (widget)
        on_view<Member, sui::sbase&>(*widget);
}

template <std::uint32_t Position>
void show_view_at()
{
    sui::smanager::get_instance().hide_sui(get_map_view());
    sui::smanager::get_instance().show_sui(get_map_view(), Position);
}

void change_map(const char* file, unsigned short x, unsigned short y, bool pixel)
{
    if (file)
        views().change_map(file, {x, y}, pixel);
}

void insert_npc(sui::sanimation* animation, unsigned int /*unused*/, int column, int row)
{
    if (animation)
        map_manager::get_instance().insert_npc(*animation, {column, row});
}

template <auto Insert>
clib::ref<sui::sanimation> insert_new(unsigned short state, const char* /*unused*/, int column, int row)
{
    return (map_manager::get_instance().*Insert)(state, {column, row});
}

void set_map_touch_end(std::string_view name)
{
    on_view<&smap_view::set_script>(sui::handler::touch_end, name);
}

void set_down_level(int first, int second, int idle)
{
    smap::smap_down_tool_mgr::get_instance().get_tool().set_down_level(first, second, idle);
}

smap::grid_point to_point(lua_State* L, int index)
{
    return {to_coordinate(L, index), to_coordinate(L, index + 1)};
}

int find_path(lua_State* L)
{
    bind::check_signature<int, int, int, int, bool>(L, "find_path");
    return push_point_list(L, views().find_path(to_point(L, 1), to_point(L, 3), lua_toboolean(L, 5) != 0));
}

int get_pxp_by_lop(lua_State* L)
{
    bind::check_count(L, "get_pxp_by_lop", 1, 1);
    return push_point_list(L, views().convert_to_pixel_point(to_point_list(L, 1)));
}

int get_lp_by_pxp(lua_State* L)
{
    bind::check_count(L, "get_lp_by_pxp", 1, 1);
    return push_point_list(L, views().convert_to_direct_logic_point(to_point_list(L, 1)));
}

int get_pxp_by_mp(lua_State* L)
{
    bind::check_count(L, "get_pxp_by_mp", 2, 2);
    return push_point(L, views().get_map_pixel_point(to_point(L, 1)));
}

int get_mp_by_pxp(lua_State* L)
{
    bind::check_count(L, "get_mp_by_pxp", 2, 2);
    return push_point(L, views().get_map_map_point(to_point(L, 1)));
}

/// The conveyer in the table on top of the stack. A position keeps the low 16 bits of its whole number.
smap::map_conveyer to_conveyer(lua_State* L)
{
    const auto field = [&](const char* key)
    {
        lua_getfield(L, -1, key);
        const double value = lua_tonumber(L, -1);
        lua_pop(L, 1);
        return value;
    };
    const auto position = [&](const char* key)
    { return static_cast<std::uint16_t>(clib::saturate<std::int64_t>(field(key))); };
    return {clib::saturate<std::int32_t>(field("me_map_id")), clib::saturate<std::int32_t>(field("to_map_id")),
            position("map_x"), position("map_y")};
}

int set_world_map_info(lua_State* L)
{
    bind::check_count(L, "set_world_map_info", 1, 1);
    smap::conveyer_list conveyers;
    for_each_value(L, 1, [&] { conveyers.push_back(to_conveyer(L)); });
    map_manager::get_instance().get_world_map().set_world_map_info(std::move(conveyers));
    return 1;
}

int get_conveyer_priority(lua_State* L)
{
    bind::check_signature<int, int>(L, "get_conveyer_priority");
    const smap::conveyer_list route =
        map_manager::get_instance().get_world_map().get_conveyer_priority(to_coordinate(L, 1), to_coordinate(L, 2));

    clib::lua_table hops{L};
    int index = 0;
    for (const smap::map_conveyer& conveyer : route)
    {
        hops.set(++index,
                 [&](clib::lua_table& hop)
                 {
                     hop.set("me_map_id", conveyer.me_map_id).set("to_map_id", conveyer.to_map_id);
                     hop.set("map_x", conveyer.map_x).set("map_y", conveyer.map_y);
                 });
    }
    return 1;
}

int get_map_external_path(lua_State* L)
{
    bind::check_count(L, "get_map_external_path", 0, 0);
    const smap::smap_resource* map = on_view<&smap_view::get_resource>();
    const auto names = map ? map->names : clib::vector<clib::string>{}; // a copy: a finaliser may change the map

    clib::lua_table paths{L};
    int index = 0;
    for (const clib::string& name : names)
        paths.set(++index, name);
    return 1;
}

void declare_functions(bind::module& module)
{
    using bind::text_or_skip;
    using std::string_view;

    module.function<&show_view_at<sui::smanager::at_end>>("map_show_top")
        .function<&show_view_at<0>>("map_show_bottom")
        .function<&get_map_view>("get_map_view")
        .function<&change_map>("change_map")
        .function<&on_layer<&smap_view::add_node_to_depth_layer>>("insert_map_sprite")
        .function<&on_layer<&smap_view::remove_node_from_depth_layer>>("remove_map_sprite")
        .function<&on_layer<&smap_view::add_node_to_flydepth_layer>>("insert_mapfly_sprite")
        .function<&on_layer<&smap_view::remove_node_from_flydepth_layer>>("remove_mapfly_sprite")
        .function<&on_layer<&smap_view::add_icon>>("add_icon")
        .function<&on_layer<&smap_view::remove_icon>>("remove_icon")
        .function<&on_view<&smap_view::get_width>>("get_map_width")
        .function<&on_view<&smap_view::get_height>>("get_map_height")
        .function<&insert_npc>("insert_npc")
        .function<&insert_new<&map_manager::insert_jump>>("insert_jump")
        .function<&insert_new<&map_manager::insert_sprite>>("insert_sprite")
        .function<[](const char*) { on_view<&smap_view::show_external_animated>(); }>("show_external_ani")
        .function<&set_map_touch_end, text_or_skip>("set_map_touch_end")
        .function<[](bool visible) { views().set_sprites_visible(visible); }>("set_sprites_visible")
        .function<[] { return views().get_sprites_visible(); }>("get_sprites_visible")
        .function<&on_view<&smap_view::get_parent_sx>>("get_map_parent_sx")
        .function<&on_view<&smap_view::get_parent_sy>>("get_map_parent_sy")
        .function<[] { views().free_map_data(); }>("free_map_data")
        .function<[](string_view name) { on_view<&smap_view::set_default_bg>(name); }, text_or_skip>("set_default_bg")
        .function<[](string_view name) { on_view<&smap_view::set_script_modify_show_rect>(name); }>(
            "set_script_modify_show_rect")
        .function<[](string_view name) { on_view<&smap_view::set_script_rich_touch_end>(name); }>(
            "set_script_rich_touch_end")
        .function<&set_down_level>("set_down_level")
        .function<[] { return module_version; }>("get_map_mgr_version");

    // Games move the view themselves; these remain for the scripts that still call them.
    module.function<[](sui::sbase*) {}>("set_camera_target")
        .function<[](int) {}>("set_camera_speed")
        .function<[] { return 0; }>("get_camera_left")
        .function<[] { return 0; }>("get_camera_top")
        .function<[] {}>("update_position_by_camera");

    module.native<&find_path>("find_path")
        .native<&get_pxp_by_lop>("get_pxp_by_lop")
        .native<&get_pxp_by_mp>("get_pxp_by_mp")
        .native<&get_mp_by_pxp>("get_mp_by_pxp")
        .native<&get_lp_by_pxp>("get_lp_by_pxp")
        .native<&set_world_map_info>("set_world_map_info")
        .native<&get_conveyer_priority>("get_conveyer_priority")
        .native<&get_map_external_path>("get_map_external_path");
}

} // namespace
} // namespace app

int luaopen_map_mgr(lua_State* L)
{
    using smap::smap_view;

    bind::module module{L, "map_mgr"};
    app::declare_functions(module);
    module.type<smap::map_manager>("map_manager", "map_manager");
    module.type<smap_view, sui::sbase>("smap_view", "smap_view")
        .method<&smap_view::show_ex>("show_ex")
        .method<&smap_view::hide_ex>("hide_ex")
        .method<&smap_view::clear_camera_rect>("clear_camera_rect")
        .method<&smap_view::set_camera_rect>("set_camera_rect")
        .method<&smap_view::set_res_reference_smd, bind::text_or_skip>("set_res_reference_smd")
        .method<&smap_view::set_view_extend>("set_view_extend")
        .method<&smap_view::set_start_load_pos>("set_start_load_pos")
        .method<&smap_view::set_script_modify_show_rect>("set_script_modify_show_rect")
        .method<&smap_view::set_script_rich_touch_end>("set_script_rich_touch_end")
        .method<&smap_view::set_script_index_task_complete>("set_script_index_task_complete")
        .method<&smap_view::set_script_bitmap_task_complete>("set_script_bitmap_task_complete")
        .method<&smap_view::get_uname>("get_uname");
    return module.open();
}
