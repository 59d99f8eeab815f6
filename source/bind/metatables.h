// The metatables of classes and modules, and the registry entries and globals that all modules share. Main thread only.
#pragma once

#include "bind/handle.h"

namespace bind::detail
{

/// Makes the shared registry entries where they are missing, and sets the globals `swig_type` and `swig_equals`.
void install_runtime(lua_State* L);

/// Pushes a new table with a module's metatable.
void push_module_table(lua_State* L);

/// Registers a new metatable for a class, with the members of its base.
void register_class(lua_State* L, const type_record& type, const char* lua_name);

/// Pops a value into the table at `table`, a positive or pseudo index, past any metamethod.
void raw_set(lua_State* L, int table, const char* name);

} // namespace bind::detail
