// The modules for sharing through WeChat and Weibo. This platform has neither service: every function checks its
// arguments and answers that nothing was done.

#include "app/modules/modules.h"
#include "bind/module.h"

namespace
{

using text = const char*;

// Takes any parameter list and ignores it. The types are spelled out at each registration, because
// they alone tell the binding which arguments a script has to pass.
template <class... Parameters>
bool declined(Parameters...)
{
    return false;
}

} // namespace

int luaopen_gweixin(lua_State* L)
{
    bind::module module{L, "gweixin"};
    // Scripts can still name scenes and result codes here, so code written for a platform with the
    // service finds the constants it compares with.
    module.constant("wx_scene_session", 0)
        .constant("wx_scene_timeline", 1)
        .constant("wx_scene_favorite", 2)
        .constant("wx_success", 0)
        .constant("wx_err_code_common", -1)
        .constant("wx_err_code_cancel", -2)
        .constant("wx_err_code_sent_fail", -3)
        .constant("wx_err_code_auth_deny", -4)
        .constant("wx_err_code_unsupport", -5);

    // Stands before the first function so that the prefix is in force for those registered below.
    module.qualify_functions("gweixin_i::");
    module.function<&declined<text>>("register_app");
    module.function<&declined<>>("open_weixi");
    // Answers with the number 0 where its neighbours answer false. In Lua 0 counts as true, so a
    // script has to compare the value and not just test it.
    module.function<[] { return 0; }>("check_target");
    module.function<&declined<text, text, int>>("send_text");
    module.function<&declined<text, text, text, text, int, int, int>>("send_img");
    module.function<&declined<text, text, text, text, text, text, text, text, int>>("send_music");
    module.function<&declined<text, text, text, text, text, text, int>>("send_video");
    module.function<&declined<text, text, text, text, text, int>>("send_web");
    module.function<&declined<>>("check_install");
    // The name given here is dropped, so no response function is called from this module.
    module.function<&declined<text>>("set_response");
    return module.open();
}

int luaopen_gweibo(lua_State* L)
{
    bind::module module{L, "gweibo"};
    // These codes do not line up with those of gweixin: a cancel is -1 here and -2 there, so each
    // result must be compared with its own module's constants.
    module.constant("wb_err_code_success", 0)
        .constant("wb_err_code_cancel", -1)
        .constant("wb_err_code_sent_fail", -2)
        .constant("wb_err_code_auth_deny", -3)
        .constant("wb_err_code_cancel_install", -4)
        .constant("wb_err_code_unsupport", -99)
        .constant("wb_err_code_unknown", -100);

    module.qualify_functions("gweibo_i::");
    module.function<&declined<text, text, text>>("authorize");
    module.function<&declined<text>>("register_app");
    module.function<&declined<text, text, text, text>>("send_text");
    module.function<&declined<text, text, text, text, text, text>>("send_web");
    module.function<&declined<text, text, text, text>>("send_image");
    module.function<&declined<text, text, text, text, text, text, text, text>>("send_music");
    module.function<&declined<text, text, text, text, text, text, text, text>>("send_video");
    module.function<&declined<text, text, text, text, text, text, text, text>>("send_voice");
    // The return type is written out because nullptr alone would be deduced as std::nullptr_t, not
    // as a text. The null text says that there is no API version to report.
    module.function<[]() -> text { return nullptr; }>("get_api");
    module.function<&declined<>>("is_install");
    module.function<&declined<>>("open");
    // Like set_response, it accepts its names and forgets them.
    module.function<&declined<text, text, text, text>>("set_listener");
    module.function<&declined<text>>("set_response");
    return module.open();
}
