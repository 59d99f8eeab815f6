#include "bind/module.h"
#include "sui/font/convert.h"
#include "sui/font/font_util.h"
#include "swrap/modules.h"

#include <string>

namespace swrap
{
namespace
{

using sui::font_util;

/// The two conversions word their errors unlike any other function.
int convert_text(lua_State* L, const std::string& name, clib::string (*convert)(std::string_view))
{
    if (const int count = lua_gettop(L); count != 1)
        bind::raise(L, "Error in sfont_util::" + name + " expected 1 args, got " + std::to_string(count) + " ");
    if (!lua_isstring(L, 1))
        bind::raise(L, "Error in sfont_util:" + name + " (arg 1) expected string, got " + luaL_typename(L, 1));
    lua_pushstring(L, convert(lua_tostring(L, 1)).c_str());
    return 1;
}

int utf8_to_gbk(lua_State* L)
{
    return convert_text(L, "utf8_to_gbk", sui::utf8_to_gbk);
}

int gbk_to_utf8(lua_State* L)
{
    return convert_text(L, "gbk_to_utf8", sui::gbk_to_utf8);
}

// Scripts name a font, but all text is in the default one.

int measure_width(std::string_view text, const char* /*font*/, int size, int spacing)
{
    return font_util::measure_width(text, size, spacing);
}

std::string_view measure_by(std::string_view text, const char* /*font*/, int size, int spacing, int width)
{
    return font_util::measure_by(text, size, spacing, width);
}

} // namespace

int luaopen_sfont_util(lua_State* L)
{
    bind::module module{L, "sfont_util"};
    module.function<&font_util::get_font_item_len>("get_font_item_len")
        .function<&font_util::get_character_len>("get_character_len")
        .function<&measure_width>("measure_width")
        .function<&measure_by>("measure_by")
        .function<&font_util::sub_text>("sub_text")
        .native<&utf8_to_gbk>("utf8_to_gbk")
        .native<&gbk_to_utf8>("gbk_to_utf8");
    return module.open();
}

} // namespace swrap
