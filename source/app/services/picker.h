// The camera and the photo picker of the Java side. Whatever cannot reach Java is false. GL thread only.
#pragma once

#include "clib/memory/containers.h"

namespace spicker
{

class spicker_manager
{
public:
    static spicker_manager& get_instance();

    /// The dotted name of the Lua function that hears whether a picture was taken.
    void set_delegate_script(std::string_view name) { delegate_function_ = name; }

    bool can_camera() const;
    bool can_photo() const;

    /// Both are false for a null path. What follows the path is for other platforms' pickers.
    bool open_camera(int width, int height, const char* path, bool) const;
    bool open_photo(int width, int height, const char* path, int, int, bool, const char*) const;

    void on_result(bool picked) const;

private:
    clib::string delegate_function_;
};

} // namespace spicker
