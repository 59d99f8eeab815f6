#include "clib/script/script_engine_manager.h"

namespace clib
{

script_engine_manager& script_engine_manager::get_instance()
{
    static auto* const instance = new script_engine_manager;
    return *instance;
}

script_engine& script_engine_manager::get_engine(std::string_view name)
{
    script_engine* const known = find(name);
    return known ? *known : engines_[string{name}];
}

script_engine* script_engine_manager::find(std::string_view name)
{
    const auto found = engines_.find(name);
    return found == engines_.end() ? nullptr : &found->second;
}

bool script_engine_manager::release(std::string_view name)
{
    if (const auto found = engines_.find(name); found != engines_.end())
    {
        found->second.close(); // while it is still listed: its finalisers may ask for it
        engines_.erase(found);
    }
    return false;
}

bool script_engine_manager::release_all()
{
    while (!engines_.empty())
        release(engines_.begin()->first);
    return true;
}

} // namespace clib
