/*
 * Turns a declaration into Lua tables: each function becomes a closure that carries its error
 * names as upvalues, then is stored raw under its script name. The module's table stays on the
 * stack at `index_` from construction until `open`, and the add calls write to it by that
 * position, so they need a balanced stack. Class members go instead into the metatable that
 * `register_class` made, which `store` looks up again by the type's record.
 */
#include "bind/module.h"

#include "bind/metatables.h"

namespace bind
{
namespace
{

using detail::raw_set;

// The text follows the two names, so this index is also the number of upvalues of an overloaded
// wrapper.
constexpr int overload_error_upvalue = 3;

/// Pushes a wrapper with the names that its errors print and, for an overloaded one, the whole error text.
void push_wrapper(lua_State* L, lua_CFunction function, const std::string& operation, const std::string& symbol,
                  const std::string& overload_error = {})
{
    lua_pushstring(L, operation.c_str());
    lua_pushstring(L, symbol.c_str());
    if (!overload_error.empty())
        lua_pushstring(L, overload_error.c_str());
    // The last upvalue's index doubles as the count, so the pushes above must keep their order.
    lua_pushcclosure(L, function, overload_error.empty() ? call_site::symbol_upvalue : overload_error_upvalue);
}

/// `unlisted` parameters, a method's object, are left out of the prototypes.
std::string overload_error(const std::string& operation, const std::string& symbol,
                           std::span<const detail::variant> variants, detail::listing_order order, std::size_t unlisted)
{
    std::string text = "Wrong arguments for overloaded function '" + symbol + "'\n  Possible C/C++ prototypes are:\n";
    // An order of {1, 0} prints the second variant first. Lines past the order's end use their own
    // position, so {1} for two variants would print the second twice: give all positions or none.
    for (std::size_t line = 0; line < variants.size(); ++line)
    {
        const parameter_list listed =
            variants[line < order.size() ? order.begin()[line] : line].parameters.subspan(unlisted);
        text += "    " + operation + "(";
        for (const parameter& each : listed)
            text += (&each == listed.data() ? "" : ",") + each.name();
        text += ")\n";
    }
    return text;
}

} // namespace

int detail::dispatch(lua_State* L, std::span<const variant> variants)
{
    // The first match wins, so a broad variant placed early hides a narrower one behind it. The
    // chosen wrapper tests and converts the arguments again for itself.
    for (const variant& candidate : variants)
    {
        if (arguments_match(L, candidate.parameters))
            return candidate.call(L);
    }
    raise(L, lua_tostring(L, lua_upvalueindex(overload_error_upvalue)));
}

detail::class_table::class_table(lua_State* L, int module_index, const type_record& type, const char* lua_name)
    : state_(L), module_index_(module_index), type_(type), lua_name_(lua_name)
{
    // The base's members are copied here, so those added to the base later do not reach this
    // class.
    register_class(L, type, lua_name);
}

void detail::class_table::add_constructor(lua_CFunction function) const
{
    // This goes into the module's table, not the metatable, as scripts call it without an object.
    push_wrapper(state_, function, operation(lua_name_), lua_name_);
    raw_set(state_, module_index_, lua_name_);
}

void detail::class_table::add_method(const char* name, lua_CFunction function, const char* native_name) const
{
    push_wrapper(state_, function, operation(native_name ? native_name : name), symbol(name));
    store(".fn", name);
}

void detail::class_table::add_overloads(const char* name, lua_CFunction function, std::span<const variant> variants,
                                        listing_order order) const
{
    push_wrapper(state_, function, operation(name), symbol(name),
                 overload_error(operation(name), symbol(name), variants, order, 1));
    store(".fn", name);
}

void detail::class_table::add_field(const char* name, lua_CFunction getter, lua_CFunction setter) const
{
    // Field "size" of class "Item" gets the symbols "Item_size_get" and "Item_size_set".
    push_wrapper(state_, getter, operation(name), symbol(name) + "_get");
    store(".get", name);
    push_wrapper(state_, setter, operation(name), symbol(name) + "_set");
    store(".set", name);
}

/// Pops a function into one of the metatable's tables of members; one named like a metamethod also becomes that.
void detail::class_table::store(const char* table, const char* name) const
{
    // Absolute positions are fixed before anything is pushed, since `raw_set` pushes its key
    // before it uses the table's index.
    const int function = lua_gettop(state_);
    const int metatable = function + 1;
    const int members = function + 2;
    push_metatable(state_, type_);
    lua_getfield(state_, metatable, table);

    lua_pushvalue(state_, function);
    raw_set(state_, members, name);
    // Lua looks for metamethods in the metatable itself, not in ".fn". A "__gc" stored here thus
    // replaces the default that `register_class` set.
    if (std::string_view{name}.starts_with("__"))
    {
        lua_pushvalue(state_, function);
        raw_set(state_, metatable, name);
    }
    lua_settop(state_, function - 1);
}

// `index_` is the slot that the new table will take, which holds because `install_runtime` leaves
// the stack as it was.
module::module(lua_State* L, const char* name) :state_(L), index_(lua_gettop(L) + 1)
{
    luaL_checkstack(L, LUA_MINSTACK, name);
    detail::install_runtime(L);
    detail::push_module_table(L);
    lua_pushvalue(L, index_);
    raw_set(L, LUA_GLOBALSINDEX, name);
}

int module::open()
{
    // The global still holds the table, but `index_` no longer points to it, so nothing may be
    // added after this.
    lua_settop(state_, index_ - 1);
    return 1;
}

bind::module& module::add_function(const char* name, lua_CFunction function, const char* operation, const char* symbol)
{
    // With the scope "shop::", a function "buy" has the operation "shop::buy" but the symbol
    // "buy".
    push_wrapper(state_, function, operation ? operation : scope_ + name, symbol ? symbol : name);
    raw_set(state_, index_, name);
    return *this;
}

bind::module& module::add_overloads(const char* name, lua_CFunction function, std::span<const detail::variant> variants,
                                    detail::listing_order order)
{
    push_wrapper(state_, function, name, name, overload_error(name, name, variants, order, 0));
    raw_set(state_, index_, name);
    return *this;
}

bind::module& module::add_constant(const char* name, std::int32_t value)
{
    lua_pushinteger(state_, value);
    // A constant is a plain entry, so reading it never reaches the `__index` handler.
    raw_set(state_, index_, name);
    return *this;
}

} // namespace bind
