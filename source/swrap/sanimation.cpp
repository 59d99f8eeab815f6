/*
 * Gives scripts the animation class, in three groups. Functions of the module answer questions
 * about a file by its name, without an animation object. Natives read the Lua stack themselves,
 * since they take or give tables or several values; those about an object share animation_argument
 * for their checks, and those about a file share push_file_table. The rest are methods of the
 * class, where many names have one form for the whole animation and one for a single part.
 */
#include "sui/animation/sanimation.h"

#include "bind/module.h"
#include "sui/animation/animated_resource_manager.h"
#include "swrap/modules.h"

namespace swrap
{
namespace
{

using sui::sanimation;
using part_type = std::uint16_t;
using state_id = std::uint16_t;
using sign_id = std::uint8_t;

// Holds no value: the argument for calls that take an optional part type when the script names no
// part.
constexpr std::optional<part_type> any_part;

/// A state or a part type from any Lua value.
std::uint16_t to_id(lua_State* L, int index)
{
    // The cast to 16 bits wraps, so 65537 becomes 1. A value that is not a number reads as 0.
    // lua_tonumber leaves the stack slot as it is, which lets callers use this on a key during
    // lua_next.
    return static_cast<std::uint16_t>(clib::saturate<std::uint32_t>(lua_tonumber(L, index)));
}

/// The first argument of a native, which takes a table after it when `count` is 2.
clib::ref<sanimation> animation_argument(lua_State* L, const char* function, int count)
{
    bind::check_count(L, function, count, count);
    sanimation* const animation = bind::check<sanimation*>(L, 1, function);
    // The table is checked only when there is an object. With a null one the caller returns early
    // and never reads the second argument.
    if (animation && count == 2 && !lua_istable(L, 2))
        bind::raise_type_error(L, function, 2, "table");
    // Returned as a counted reference, so the object stays alive while the native works on it.
    return animation;
}

// Reads the values of the table at index 2 and ignores its keys. The order is that of lua_next,
// which Lua leaves open, and duplicates stay in. The caller must have checked that a table is
// there.
clib::vector<part_type> listed_types(lua_State* L)
{
    clib::vector<part_type> types;
    // Popping one slot removes the value and leaves the key for the next lua_next.
    for (lua_pushnil(L); lua_next(L, 2) != 0; lua_pop(L, 1))
        types.push_back(to_id(L, -1));
    return types;
}

int push_box(lua_State* L, const sui::srect& box)
{
    // Pushes four separate numbers and no table; the count returned below has to match the tuple.
    bind::push(L, std::tuple{box.x, box.y, box.width, box.height});
    return 4;
}

template <class Map>
void fill_with(clib::lua_table& table, const Map& pairs)
{
    for (const auto& [key, value] : pairs)
        table.set(key, value);
}

int set_spare_state_map(lua_State* L)
{
    if (const auto animation = animation_argument(L, "set_spare_state_map", 2))
    {
        sui::spare_map spares;
        // Two different Lua keys can give the same id: 1 and "1" both become 1, and so does 65537.
        // try_emplace then keeps the pair met first, and the order of lua_next decides which one
        // that is.
        for (lua_pushnil(L); lua_next(L, 2) != 0; lua_pop(L, 1))
            spares.try_emplace(to_id(L, -2), to_id(L, -1));
        // The whole map is built before it is handed over, so the animation gets it in one call.
        // An empty table gives an empty map.
        animation->set_spare_map(std::move(spares));
    }
    return 0;
}

int get_spare_state_map(lua_State* L)
{
    // The lambda holds its own copy of the map, so filling the table does not depend on the
    // animation's. A null animation gives nil, so there is one result either way.
    if (const auto animation = animation_argument(L, "get_spare_state_map", 1))
        bind::push(L, [spares = animation->get_spare_map()](clib::lua_table& table) { fill_with(table, spares); });
    else
        lua_pushnil(L);
    return 1;
}

int get_bounds_by_anchor(lua_State* L)
{
    const auto animation = animation_argument(L, "get_bounds_by_anchor", 1);
    // Gives x, y, width and height, or no values at all for a null animation, unlike
    // get_spare_state_map, which gives nil.
    return animation ? push_box(L, animation->get_bounds_by_anchor()) : 0;
}

int get_bounds_by_anchor2(lua_State* L)
{
    const auto animation = animation_argument(L, "get_bounds_by_anchor2", 2);
    // listed_types runs only for an animation that is there, which is also the case in which the
    // second argument is known to be a table.
    return animation ? push_box(L, animation->get_bounds_by_anchor2(listed_types(L))) : 0;
}

int get_view_height_by_anchor2(lua_State* L)
{
    const auto animation = animation_argument(L, "get_view_height_by_anchor2", 2);
    // The push and the returned count test the same condition and must stay in step: one value
    // with an animation, none without.
    if (animation)
        bind::push(L, animation->get_view_height_by_anchor2(listed_types(L)));
    return animation ? 1 : 0;
}

/// Pushes a table that `describe` fills from the file named by the argument, or nil when that cannot be read.
int push_file_table(lua_State* L, const char* function,
                    void (*describe)(clib::lua_table&, const sui::animated_resource&))
{
    bind::check_count(L, function, 1, 1);
    if (!lua_isstring(L, 1))
        bind::raise_type_error(L, function, 1, "char const *");

    // The reference made in this condition lives until the end of the if statement, so the
    // resource stays in memory while `describe` reads it.
    if (const clib::ref<sui::animated_resource_data> data =
            sui::animated_resource_manager::get_instance().load_async(lua_tostring(L, 1)))
        bind::push(L, [&](clib::lua_table& table) { describe(table, data->get_resource()); });
    else
        lua_pushnil(L);
    return 1;
}

/// The signs of the states that the file has.
void describe_signs(clib::lua_table& table, const sui::animated_resource& resource)
{
    for (const auto& state : resource.states)
    {
        // A state without an entry in signs is left out of the table, so a script that looks it up
        // finds nil and not an empty table.
        if (const auto signs = resource.signs.find(state.first); signs != resource.signs.end())
            table.set(state.first, [&](clib::lua_table& each) { fill_with(each, signs->second); });
    }
}

void describe_states(clib::lua_table& table, const sui::animated_resource& resource)
{
    for (const auto& state : resource.states)
    {
        // Each state becomes a small table: one with interval 100 and 8 frames reads as {delay =
        // 100, frame_count = 8}.
        table.set(state.first, [&](clib::lua_table& info)
                  { info.set("delay", state.second.interval).set("frame_count", state.second.frame_count()); });
    }
}

int get_sign_data(lua_State* L)
{
    return push_file_table(L, "get_sign_data", describe_signs);
}

int get_state_info(lua_State* L)
{
    return push_file_table(L, "get_state_info", describe_states);
}

void declare_methods(const bind::class_declaration<sanimation>& animation)
{
    // Most entries bind the member directly and take their argument types from it. remove_part and
    // set_loopcount go through lambdas that fix the types scripts pass, with the part as a plain
    // 16-bit number.
    animation.method<&sanimation::play>("play")
        .method<&sanimation::stop>("stop")
        .method<&sanimation::is_stop>("is_stop")
        .method<&sanimation::load_async_ex>("load_async_ex")
        .method<&sanimation::load_async_start>("load_async_start")
        .method<&sanimation::load_file_ex>("load_file_ex")
        .method<[](sanimation& self, part_type type) { self.remove_part(type); }>("remove_part")
        .method<&sanimation::set_curr_offsety>("set_curr_offsety")
        .method<&sanimation::reset_all_offsety>("reset_all_offsety")
        .method<&sanimation::clear_all>("clear_all")
        .method<&sanimation::update_view>("update_view")
        .method<&sanimation::set_curr_interval>("set_curr_interval")
        .method<&sanimation::get_curr_interval>("get_curr_interval")
        .method<&sanimation::clear_curr_interval>("clear_curr_interval")
        .method<&sanimation::get_flip_x>("get_flip_x")
        .method<&sanimation::get_view_width>("get_view_width")
        .method<&sanimation::get_view_height>("get_view_height")
        .method<&sanimation::get_view_height_by_anchor>("get_view_height_by_anchor")
        .method<&sanimation::set_excluded_state>("set_excluded_state")
        .method<&sanimation::set_excluded_loop>("set_excluded_loop")
        .method<&sanimation::set_excluded_frame>("set_excluded_frame")
        .method<&sanimation::set_excluded_offsety>("set_excluded_offsety")
        .method<[](sanimation& self, part_type type, int count, bool remove)
                { self.set_loopcount(type, count, remove); }>("set_loopcount")
        .method<&sanimation::set_curr_loopcount>("set_curr_loopcount")
        .method<&sanimation::reset_all_loop>("reset_all_loop")
        .method<&sanimation::set_stop_by>("set_stop_by")
        .method<&sanimation::get_stop_by>("get_stop_by")
        .method<&sanimation::get_type_count>("get_type_count")
        .method<&sanimation::get_res_count>("get_res_count")
        .method<&sanimation::get_state_count>("get_state_count")
        .method<&sanimation::get_spare_map_size>("get_spare_map_size")
        .method<&sanimation::is_contain_type>("is_contain_type")
        .method<&sanimation::set_script_ani_loop_end>("set_script_ani_loop_end")
        .method<&sanimation::set_script_loaded>("set_script_loaded")
        .method<&sanimation::add>("add")
        .method<&sanimation::remove_child>("remove_child");
}

/// Most have a form for the whole animation and one for a part.
void declare_overloads(const bind::class_declaration<sanimation>& animation)
{
    // The two forms of a name differ in their argument count. For get_interval_time, 2, 7, 1 means
    // part 2, state 7, sign 1, while 7, 1 means state 7, sign 1 with any_part. get_frame_count
    // always needs a part, and passes no_state when the state is left out. Frames arrive as int
    // and are cut to 8 bits, so 300 becomes 44.
    animation
        .overloads<[](sanimation& self, state_id state, bool flip) { self.set_curr_state(state, flip); },
                   [](sanimation& self, part_type type, state_id state, bool flip)
                   { self.set_curr_state(type, state, flip); }>("set_curr_state")
        .overloads<[](sanimation& self) { return self.get_curr_state(); },
                   [](sanimation& self, part_type type) { return self.get_curr_state(type); }>("get_curr_state")
        .overloads<[](sanimation& self, int frame) { self.set_curr_frame(static_cast<std::uint8_t>(frame)); },
                   [](sanimation& self, part_type type, int frame)
                   { self.set_curr_frame(type, static_cast<std::uint8_t>(frame)); }>("set_curr_frame")
        .overloads<[](sanimation& self) { return self.get_curr_frame(); },
                   [](sanimation& self, part_type type) { return self.get_curr_frame(type); }>("get_curr_frame")
        .overloads<[](sanimation& self, part_type type, state_id state) { return self.get_frame_count(type, state); },
                   [](sanimation& self, part_type type)
                   { return self.get_frame_count(type, sui::animated_draw_info::no_state); }>("get_frame_count")
        .overloads<[](sanimation& self, part_type type, unsigned time) { return self.get_is_end_frame(type, time); },
                   [](sanimation& self, unsigned time) { return self.get_is_end_frame(any_part, time); }>(
            "get_is_end_frame")
        .overloads<[](sanimation& self, part_type type, state_id state)
                   { return self.get_play_total_time(type, state); },
                   [](sanimation& self, state_id state) { return self.get_play_total_time(any_part, state); }>(
            "get_play_total_time")
        .overloads<[](sanimation& self, part_type type, state_id state, sign_id sign)
                   { return self.get_interval_time(type, state, sign); },
                   [](sanimation& self, state_id state, sign_id sign)
                   { return self.get_interval_time(any_part, state, sign); }>("get_interval_time")
        .overloads<[](sanimation& self, part_type type, state_id state, sign_id sign)
                   { return self.get_sign_frame_index(type, state, sign); },
                   [](sanimation& self, state_id state, sign_id sign)
                   { return self.get_sign_frame_index(any_part, state, sign); }>("get_sign_frame_index");
}

} // namespace

int luaopen_sanimation(lua_State* L)
{
    bind::module module{L, "sanimation"};
    module.function<&sanimation::create>("create_sanimation");
    // This and the next two share their names with methods of the class, but take a file name in
    // place of an object, and belong to the module.
    module.function<[](std::string_view file, state_id state) { return sanimation::get_play_total_time(file, state); }>(
        "get_play_total_time");
    module.function<[](std::string_view file, state_id state, sign_id sign)
                    { return sanimation::get_interval_time(file, state, sign); }>("get_interval_time");
    module.function<[](std::string_view file, state_id state, sign_id sign)
                    { return sanimation::get_sign_frame_index(file, state, sign); }>("get_sign_frame_index");
    // Natives are functions of the module too, so a script passes the animation as the first
    // argument.
    module.native<&set_spare_state_map>("set_spare_state_map");
    module.native<&get_spare_state_map>("get_spare_state_map");
    module.native<&get_bounds_by_anchor>("get_bounds_by_anchor");
    module.native<&get_bounds_by_anchor2>("get_bounds_by_anchor2");
    module.native<&get_view_height_by_anchor2>("get_view_height_by_anchor2");
    module.native<&get_sign_data>("get_sign_data");
    module.native<&get_state_info>("get_state_info");

    // The base class must have been declared by then, which luaopen_sui ensures by opening sbase
    // first.
    const auto animation = module.type<sanimation, sui::sbase>("sanimation");
    declare_methods(animation);
    declare_overloads(animation);
    return module.open();
}

} // namespace swrap
