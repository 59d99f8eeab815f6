#include "sui/widget/simage.h"

#include "bind/module.h"
#include "swrap/modules.h"

namespace swrap
{

int luaopen_simage(lua_State* L)
{
    using sui::simage;

    bind::module module{L, "simage"};
    module.function<&clib::make_ref<simage>>("create_simage");
    module.type<simage, sui::sbase>("simage")
        .method<&simage::set_path>("set_path")
        .method<&simage::set_bitmap_path>("set_bitmap_path")
        .method<&simage::set_flip_x>("set_flip_x")
        .method<&simage::set_flip_y>("set_flip_y")
        .method<&simage::get_flip_x>("get_flip_x")
        .method<&simage::get_flip_y>("get_flip_y")
        .method<&simage::get_res_width>("get_res_width")
        .method<&simage::get_res_height>("get_res_height")
        .method<&simage::set_stexture_srect>("set_stexture_srect")
        .method<&simage::get_stexture_srect>("get_stexture_srect")
        .method<&simage::get_stexture_size>("get_stexture_size");
    return module.open();
}

} // namespace swrap
