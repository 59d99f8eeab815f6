#include "app/application.h"
#include "app/modules/modules.h"
#include "app/modules/shifts.h"
#include "bind/module.h"
#include "clib/config/config.h"
#include "clib/math/hash.h"
#include "clib/time/time_ex.h"

namespace
{

/// Its errors speak of "int", but the numbers are taken as unsigned, a negative one as 0.
int unsigned_shift(lua_State* L, const char* name, std::uint32_t (&shift)(std::uint32_t, std::uint32_t))
{
    bind::check_signature<int, int>(L, name);
    const auto word = [L](int index) { return clib::saturate<std::uint32_t>(lua_tonumber(L, index)); };
    bind::push(L, shift(word(1), word(2)));
    return 1;
}

int ug_operate_right_shift(lua_State* L)
{
    return unsigned_shift(L, "ug_operate_right_shift", app::shift_right);
}

int ug_operate_left_shift(lua_State* L)
{
    return unsigned_shift(L, "ug_operate_left_shift", app::shift_left);
}

/// A copy: pushing the result can run a finaliser that changes the store.
std::optional<clib::string> get_config_string(const char* group, const char* key, const char* fallback,
                                              const char* file)
{
    const char* const value = clib::get_config_string(group, key, fallback, file);
    return value ? std::optional<clib::string>{value} : std::nullopt;
}

void set_config_string(const char* group, const char* key, const char* value, const char* file)
{
    clib::set_config_string(group, key, value, file);
}

clib::string md5(std::string_view text)
{
    clib::string digest;
    clib::math::md5(clib::as_bytes(text), digest);
    return digest;
}

} // namespace

int luaopen_guntil(lua_State* L)
{
    bind::module module{L, "guntil"};
    module.function<[](int a, int b) { return a & b; }>("operate_with");
    module.function<&app::shift_right<int>>("operate_right_shift");
    module.function<&app::shift_left<int>>("operate_left_shift");
    module.function<[](int a, int b) { return static_cast<std::uint32_t>(a & b); }>("ug_operate_with");
    module.function<[](const char*) {}>("set_windows_title"); // a phone has no window title
    module.function<&get_config_string>("get_config_string");
    module.function<&set_config_string>("set_config_string");
    module.function<&clib::get_config_int>("get_config_int");
    module.function<&clib::set_config_int>("set_config_int");
    module.function<[] { return static_cast<std::uint32_t>(clib::time_ex::get_tick()); }>("GetNowMsTime");
    module.function<[] { return &app::application::get_instance(); }>("application_get_mutable_instance",
                                                                      "application::get_mutable_instance");
    module.type<app::application>("application", "application").constructor();
    module.native<&ug_operate_right_shift>("ug_operate_right_shift");
    module.native<&ug_operate_left_shift>("ug_operate_left_shift");
    module.function<&md5>("md5", "guntil.md5");
    return module.open();
}
