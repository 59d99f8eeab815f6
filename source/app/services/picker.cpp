#include "app/services/picker.h"

#include "clib/log/log.h"
#include "clib/script/callback.h"
#include "platform/java.h"

namespace spicker
{
namespace
{

constexpr const char* java_class = "com/morvane/fenra/Engine";
constexpr const char* open_signature = "(IILjava/lang/String;)Z";

bool script_did_picker(std::string_view name, bool picked)
{
    return clib::call_by_name(name, clib::message_form::error_fed_not_exits_spaced, picked).taken;
}

} // namespace

spicker_manager& spicker_manager::get_instance()
{
    static spicker_manager instance;
    return instance;
}

bool spicker_manager::can_camera() const
{
    return platform::static_method{java_class, "can_camera", "()Z"}.ask();
}

bool spicker_manager::can_photo() const
{
    return platform::static_method{java_class, "can_photo", "()Z"}.ask();
}

bool spicker_manager::open_camera(int width, int height, const char* path, bool) const
{
    if (!path)
        return false;
    const platform::static_method open{java_class, "open_camera", open_signature};
    if (!open)
    {
        clib::log::print_error("find methodid error");
        return false;
    }
    clib::log::print_error("outpath:%s", path);
    clib::log::print_error("find methodid success");
    return open.ask({width, height, path});
}

bool spicker_manager::open_photo(int width, int height, const char* path, int, int, bool, const char*) const
{
    return path && platform::static_method{java_class, "open_photo", open_signature}.ask({width, height, path});
}

void spicker_manager::on_result(bool picked) const
{
    script_did_picker(delegate_function_, picked);
}

} // namespace spicker
