// The registry of loaded UI libraries, by name. GL thread only.
#pragma once

#include "sui/data/sdata_library.h"

namespace sui
{

constexpr std::string_view library_ending = ".sui";

class sdata_manager
{
public:
    static sdata_manager& get_instance();

    /// The folder in which dependencies are looked for.
    void set_default_ui_path(std::string_view path) { default_ui_path_ = path; }
    std::string_view get_default_ui_path() const { return default_ui_path_; }

    /// The library of that name. If it is not loaded, it is read from `path`, after those of its dependencies that can
    /// be had. Null when it cannot be read.
    sdata_library* load(std::string_view path, std::string_view name);

    sdata_library* get_library(std::string_view name) const;
    bool contain(std::string_view name) const { return get_library(name) != nullptr; }

    /// Splits "library:element" at its first colon. Without one, the element is empty.
    static std::pair<std::string_view, std::string_view> splist_lib_name(std::string_view full_name);

    /// The loaded library and the record that a full name stands for, or null.
    sdata_library* get_lib(std::string_view full_name) const { return get_library(splist_lib_name(full_name).first); }
    sdata* get_sdata(std::string_view full_name) const;

    /// Enters a library under its name, unless another has that.
    void add(sdata_library& library);
    void remove(const sdata_library& library);

    /// The library lives on for its widgets, but the next `load` reads the file again.
    void unload(std::string_view name);

    /// Once a frame: unloads one library that nothing uses.
    void update();

    void clear();

private:
    clib::map<clib::string, clib::ref<sdata_library>> libraries_;
    clib::vector<std::string_view> loading_; ///< the libraries that wait for their dependencies
    clib::string default_ui_path_;
};

} // namespace sui
