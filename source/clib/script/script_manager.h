// The lists of global Lua functions that are called every frame, at creation and at exit. Main thread only.
#pragma once

#include "clib/memory/deferred_list.h"

#include <array>

namespace clib
{

class script_engine;

/// Any other value stands for FUNCTION_UPDATE.
enum SCRIPT_FUNCTION_TYPE_ : int
{
    FUNCTION_UPDATE,
    FUNCTION_ONCREATE,
    FUNCTION_ONEXIT,
    FUNCTION_EVENT ///< kept and counted, never called
};

class script_manager
{
public:
    static script_manager& get_instance();

    /// Both take effect at the next pass over any list. A name may be listed several times.
    bool add(SCRIPT_FUNCTION_TYPE_ kind, std::string_view name);
    bool remove(SCRIPT_FUNCTION_TYPE_ kind, std::string_view name);

    /// Names the engine whose functions are called; false for null.
    bool set_engine_name(const char* name);

    const vector<string>& get_function_container(SCRIPT_FUNCTION_TYPE_ kind) const
    {
        return lists_[index_of(kind)].items();
    }
    std::size_t get_function_count(SCRIPT_FUNCTION_TYPE_ kind) const { return get_function_container(kind).size(); }
    std::size_t get_all_count() const;

    bool update(float seconds);
    bool create();
    bool exit();

    /// The named engine's operations of the same names.
    bool run_file(const char* path);
    bool run_file(const char* path, const char* name, bool force);
    bool run_data(const char* bytes, int size);
    bool run_data(const char* bytes, int size, const char* name, bool force);

private:
    static std::size_t index_of(SCRIPT_FUNCTION_TYPE_ kind);

    template <class... Arguments>
    bool call_list(SCRIPT_FUNCTION_TYPE_ kind, Arguments... arguments);
    script_engine& engine() const;

    std::array<deferred_list<string, duplicates::kept>, FUNCTION_EVENT + 1> lists_;
    string engine_name_;
};

} // namespace clib
