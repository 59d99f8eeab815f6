#include "clib/script/script_manager.h"

#include "clib/script/script_engine_manager.h"

namespace clib
{

script_manager& script_manager::get_instance()
{
    static script_manager instance;
    return instance;
}

bool script_manager::add(SCRIPT_FUNCTION_TYPE_ kind, std::string_view name)
{
    lists_[index_of(kind)].add(string{name});
    return true;
}

bool script_manager::remove(SCRIPT_FUNCTION_TYPE_ kind, std::string_view name)
{
    lists_[index_of(kind)].remove(string{name});
    return true;
}

bool script_manager::set_engine_name(const char* name)
{
    if (name)
        engine_name_ = name;
    return name != nullptr;
}

std::size_t script_manager::get_all_count() const
{
    std::size_t count = 0;
    for (const auto& list : lists_)
        count += list.items().size();
    return count;
}

bool script_manager::update(float seconds)
{
    return call_list(FUNCTION_UPDATE, seconds);
}

bool script_manager::create()
{
    return call_list(FUNCTION_ONCREATE);
}

bool script_manager::exit()
{
    return call_list(FUNCTION_ONEXIT);
}

bool script_manager::run_file(const char* path)
{
    return path && engine().run_file(path);
}

bool script_manager::run_file(const char* path, const char* name, bool force)
{
    return path && engine().run_file(path, name, force);
}

bool script_manager::run_data(const char* bytes, int size)
{
    return bytes && size != 0 && engine().run_data(bytes, size);
}

bool script_manager::run_data(const char* bytes, int size, const char* name, bool force)
{
    return bytes && size != 0 && engine().run_data(bytes, size, name, force);
}

std::size_t script_manager::index_of(SCRIPT_FUNCTION_TYPE_ kind)
{
    return kind >= FUNCTION_UPDATE && kind <= FUNCTION_EVENT ? kind : FUNCTION_UPDATE;
}

template <class... Arguments>
bool script_manager::call_list(SCRIPT_FUNCTION_TYPE_ kind, Arguments... arguments)
{
    for (auto& list : lists_)
        list.apply();

    script_engine& scripts = engine();
    for (const string& name : snapshot(get_function_container(kind))) // a function may start another pass
    {
        scripts.call_func(name, 0, arguments...);
        scripts.clear_call();
    }
    return true;
}

script_engine& script_manager::engine() const
{
    return script_engine_manager::get_instance().get_engine(engine_name_);
}

} // namespace clib
