// Declaring a script module: its functions, constants and classes. Main thread only. See docs/bindings.md.
#pragma once

#include "bind/wrapper.h"

#include <initializer_list>

namespace bind
{
namespace detail
{

/// The order in which an overload error lists the variants, by their positions from 0; empty for the order of trying.
using listing_order = std::initializer_list<int>;

/// The part of a class's declaration that does not depend on its type. It fills the metatable in this state.
class class_table
{
public:
    class_table(lua_State* L, int module_index, const type_record& type, const char* lua_name);

    void add_constructor(lua_CFunction function) const;
    void add_method(const char* name, lua_CFunction function, const char* native_name) const;
    void add_overloads(const char* name, lua_CFunction function, std::span<const variant> variants,
                       listing_order order) const;
    void add_field(const char* name, lua_CFunction getter, lua_CFunction setter) const;

private:
    std::string operation(const char* member) const { return type_.name() + "::" + member; }
    std::string symbol(const char* member) const { return std::string{lua_name_} + "_" + member; }
    void store(const char* table, const char* name) const;

    lua_State* state_;
    int module_index_;
    const type_record& type_;
    const char* lua_name_;
};

} // namespace detail

/// The declaration of a class. A callable is a member function, or a function or lambda that takes the object first.
template <class T>
class class_declaration
{
public:
    explicit class_declaration(const detail::class_table& table) : table_(table) {}

    /// `Declared`, when given, are the types that scripts pass after the object, in place of the callable's own.
    /// `native_name` replaces `name` in count and type errors.
    template <auto Callable, class... Declared>
    const class_declaration& method(const char* name, const char* native_name = nullptr) const
    {
        using wrapper = detail::wrapper<Callable, detail::method_parameters<T, Callable, Declared...>>;
        table_.add_method(name, &detail::guarded<&wrapper::call>, native_name);
        return *this;
    }

    /// The variants are tried in the order given.
    template <auto... Callables>
    const class_declaration& overloads(const char* name, detail::listing_order order = {}) const
    {
        using set = detail::overload_set<detail::wrapper<Callables, detail::method_parameters<T, Callables>>...>;
        table_.add_overloads(name, &detail::guarded<&set::call>, set::variants, order);
        return *this;
    }

    template <lua_CFunction Function>
    const class_declaration& native(const char* name) const
    {
        table_.add_method(name, &detail::guarded<Function>, nullptr);
        return *this;
    }

    /// A data member that scripts read and write by indexing. Reading one of no object raises an error; writing one
    /// does nothing.
    template <auto Member>
    const class_declaration& field(const char* name) const
    {
        using value = std::remove_cvref_t<std::invoke_result_t<decltype(Member), T&>>;
        table_.add_field(name, &detail::wrapper<&read<Member, value>, detail::type_list<T&>>::call,
                         &detail::wrapper<&write<Member, value>, detail::type_list<T*, value>>::call);
        return *this;
    }

    /// A module function of the class's name, without arguments, that makes an object owned by its handle.
    const class_declaration& constructor() const
    {
        table_.add_constructor(&detail::guarded<&construct>);
        return *this;
    }

    /// The method "__gc", by which a script can let go of the object before the handle is collected.
    const class_declaration& collector() const
    {
        table_.add_method("__gc", &collect, nullptr);
        return *this;
    }

private:
    template <auto Member, class Value>
    static Value read(T& object)
    {
        return object.*Member;
    }

    template <auto Member, class Value>
    static void write(T* object, Value value)
    {
        if (object)
            object->*Member = value;
    }

    static int construct(lua_State* L)
    {
        check_arguments(L, {}, {});
        push_new<T>(L);
        return 1;
    }

    static int collect(lua_State* L)
    {
        check_arguments(L, {&argument<T*>::described, 1}, {});
        const argument<T*> checked{L, 1, {}};
        if (handle* const held = handle::at(L, 1))
            held->release();
        return 0;
    }

    detail::class_table table_;
};

/// Makes the global table of a module and fills it; `open` ends the declaration.
class module
{
public:
    module(lua_State* L, const char* name);

    /// `Declared`, when given, are the types that scripts pass, in place of the callable's own. Errors speak of the
    /// function by `name`, unless `operation` (count and type errors) or `symbol` (a handle's class) is given.
    template <auto Callable, class... Declared>
    module& function(const char* name, const char* operation = nullptr, const char* symbol = nullptr)
    {
        using wrapper = detail::wrapper<Callable, detail::function_parameters<Callable, Declared...>>;
        return add_function(name, &detail::guarded<&wrapper::call>, operation, symbol);
    }

    /// The variants are tried in the order given.
    template <auto... Callables>
    module& overloads(const char* name, detail::listing_order order = {})
    {
        using set = detail::overload_set<detail::wrapper<Callables, detail::function_parameters<Callables>>...>;
        return add_overloads(name, &detail::guarded<&set::call>, set::variants, order);
    }

    /// A hand-written Lua function, which checks its own arguments.
    template <lua_CFunction Function>
    module& native(const char* name)
    {
        return add_function(name, &detail::guarded<Function>, nullptr, nullptr);
    }

    /// An integer or an enumerator.
    template <class Value>
    module& constant(const char* name, Value value)
    {
        return add_constant(name, static_cast<std::int32_t>(value));
    }

    /// Declares a class. It inherits the members of `Base`, which must have been declared in this state.
    template <class T, class Base = void>
    class_declaration<T> type(const char* lua_name, const char* native_name = nullptr)
    {
        name_type<T>(native_name);
        if constexpr (!std::is_void_v<Base>)
        {
            record_of<T>.base = &record_of<Base>;
            record_of<T>.to_base = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
        }
        return class_declaration<T>{{state_, index_, record_of<T>, lua_name}};
    }

    /// Makes messages call a type, an enumeration for instance, otherwise than C++ does.
    template <class T>
    module& name_type(const char* native_name)
    {
        record_of<T>.given_name = native_name;
        return *this;
    }

    /// Count and type errors of the functions declared after this put `scope`, such as "shop::", before their names.
    module& qualify_functions(const char* scope)
    {
        scope_ = scope;
        return *this;
    }

    /// Leaves the stack as the opener found it, and gives the opener's result.
    int open();

private:
    module& add_function(const char* name, lua_CFunction function, const char* operation, const char* symbol);
    module& add_overloads(const char* name, lua_CFunction function, std::span<const detail::variant> variants,
                          detail::listing_order order);
    module& add_constant(const char* name, std::int32_t value);

    lua_State* state_;
    int index_;
    std::string scope_;
};

} // namespace bind
