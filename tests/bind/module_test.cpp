/*
 * Binds a small zoo of C++ types to Lua and runs chunks against it, comparing their results or
 * error messages as text. `zoo::open` registers everything through `bind::module`, and
 * `expect_all` opens it on a new state with a bird `b` and a place `p` as globals. The chunks of
 * one list share that state, so a later chunk may depend on what an earlier one left behind.
 * `living` counts the animals in existence, which is how the tests see when a handle lets go of
 * its object.
 */
#include "bind/module.h"
#include "clib/script/callback.h"
#include "support/lua_state.h"

#include <gtest/gtest.h>

namespace zoo
{

// Goes up in the constructor and down in the destructor of `animal`, and is shared by all tests,
// so each of them has to leave it at zero.
int living = 0;

struct place
{
    float x = 0;
};

// The fixed underlying type makes any int a valid value, so 7.5 can pass as 7 although no
// enumerator has that number.
enum class diet : int
{
    meat = 3
};

struct animal : clib::refobject
{
    animal() { ++living; }
    ~animal() override { --living; }

    void set_name(std::string_view text) { name = text; }
    const clib::string& get_name() const { return name; }

    int call_out()
    {
        // The script's `on_call` may release the last handle on this very object. The call must
        // hold the object meanwhile: the test expects 1 from the line below and 0 once the method
        // has returned.
        clib::call_by_name("on_call", clib::message_form::plain);
        return living;
    }

    clib::string name = "unnamed";
};

/// Comes first among the bases, so that a pointer really moves on its way to `animal`.
struct winged
{
    virtual ~winged() = default;
    int span = 2;
};

struct bird : winged, animal
{
};

// Hands its argument straight back, so one call shows the conversion from Lua and the one to Lua
// together.
template <class T>
T same(T value)
{
    return value;
}

int open(lua_State* L)
{
    bind::module module{L, "zoo"};
    module.constant("meat", diet::meat).name_type<diet>("diet");
    // `long32` makes the parameter answer as 'long' in error messages and keeps it within 32 bits,
    // whatever the size of the platform's own long.
    module.function<&same<int>>("int").function<&same<short>>("short").function<&same<int>, bind::long32>("long");
    module.function<&same<std::int64_t>>("long_long").function<&same<unsigned>>("uint");
    module.function<&same<unsigned char>>("uchar").function<&same<float>>("float").function<&same<bool>>("bool");
    module.function<&same<const char*>>("text").function<&same<std::string_view>>("view").function<&same<char>>("char");
    // The last name given for "animal" is the one its errors show, "Error in zoo.animal"; the
    // functions without it are reported by their plain names.
    module.function<&same<diet>>("diet").function<&same<animal*>>("animal", "zoo::same", "zoo.animal");
    // A tuple becomes several results, an empty optional among them becomes nil, and the `place`
    // arrives as a handle of its own.
    module.function<[](unsigned, bool) { return std::tuple{1, std::optional<int>{}, place{4}}; }>("several");
    module.function<[] { throw std::length_error{"too long"}; }>("throws");
    module.function<[] { return clib::make_ref<bird>(); }>("create_bird");
    module.function<[] { return living; }>("living");
    // The indices put the second overload ahead of the first, and the error message lists the
    // prototypes in that order.
    module.overloads<[](const char*) { return 1; }, [](const char*, bool) { return 2; }>("play", {1, 0});
    module.type<place>("place").constructor().field<&place::x>("x");
    module.type<animal>("animal")
        .method<&animal::set_name, bind::text_or_skip>("set_name")
        .method<&animal::get_name>("get_name")
        .method<&animal::call_out>("call_out")
        .method<&animal::get_ref_count>("get_ref_count")
        .collector();
    // Naming `animal` as the base lets a bird's handle answer to the animal's methods and pass
    // wherever an animal is expected.
    module.type<bird, animal>("bird")
        .method<[](bird& self) { return self.span; }>("get_span")
        .overloads<[](bird&, animal*) { return "animal"; }, [](bird&, unsigned) { return "number"; }>("chase");
    return module.open();
}

} // namespace zoo

namespace
{

void expect_all(std::initializer_list<std::pair<const char*, std::string>> cases)
{
    const test::lua_state lua{zoo::open};
    lua.run("b = zoo.create_bird() p = zoo.place()");
    for (const auto& [chunk, expected] : cases)
        EXPECT_EQ(lua.run(chunk), expected) << chunk;
    // An empty stack shows that running a chunk leaves no values behind, whether it succeeded or
    // failed.
    EXPECT_EQ(lua_gettop(lua.engine.get_vm()), 0);
}

// Conversions differ by type: `int` cuts -2.9 to -2, clamps 1e99 and turns NaN into 0, whereas
// `short` keeps the low 16 bits, so 98304, which is 0x18000, becomes -32768, and `uchar` turns 257
// into 1. A nil stays nil as `const char*` but becomes empty text as a view. With `text_or_skip`,
// `set_name(nil)` is passed over and the name remains 'tit'. The coroutine makes a call from a Lua
// thread other than the main one.
TEST(bind, values_are_converted_by_their_parameter_types)
{
    expect_all({
        {"return zoo.int(-2.9), zoo.int('12'), zoo.int(1e99), zoo.int(0/0)", "-2,12,2147483647,0"},
        {"return zoo.short(98304), zoo.long(-1e99), zoo.long_long(2^40)", "-32768,-2147483648,1099511627776"},
        {"return zoo.uint(1e99), zoo.uchar(257), zoo.float(1.1), zoo.float(1e99)", "4294967295,1,1.1000000238419,inf"},
        {"return zoo.text(nil), zoo.text(12), zoo.view(nil), zoo.view('a\\0b')", "nil,12,,a"},
        {"return zoo.char('xy'), zoo.char(nil), zoo.bool(false), zoo.diet(7.5), zoo.meat", "x,,false,7,3"},
        {"local one, none, copy = zoo.several(1, true) return one, none, copy.x", "1,nil,4"},
        {"b:set_name('tit') b:set_name(nil) return b:get_name(), select('#', b:set_name(1))", "tit,0"},
        {"return zoo.play('a'), zoo.play(nil, true), b:chase(b), b:chase(nil), b:chase('3')",
         "1,2,animal,animal,number"},
        {"return coroutine.wrap(function() return b:get_span() end)()", "2"},
    });
}

// A method's first argument can fail in two ways: a plain value such as a number is reported under
// the C++ name `zoo::animal::get_name`, a nil or a handle of another type under `animal_get_name`.
// Types are checked for all arguments before values, so `several(-1, 1)` complains about the bool
// and only `several(-1, true)` about the sign. A handle typed as an animal is not turned back into
// a bird, even if its object is one.
TEST(bind, errors_have_their_exact_texts)
{
    expect_all({
        {"b:get_name(1)", "error: Error in zoo::animal::get_name expected 1..1 args, got 2"},
        {"zoo.place(1)", "error: Error in zoo::place::place expected 0..0 args, got 1"},
        {"b.get_name(1)", "error: Error in zoo::animal::get_name (arg 1), expected 'zoo::animal *' got 'number'"},
        {"b.get_name(p)", "error: Error in animal_get_name (arg 1), expected 'zoo::animal *' got 'zoo::place *'"},
        {"b.get_name(nil)", "error: Error in animal_get_name (arg 1), expected 'zoo::animal *' got 'nil'"},
        {"zoo.animal(newproxy())",
         "error: Error in zoo.animal (arg 1), expected 'zoo::animal *' got 'userdata (unknown type)'"},
        {"b.get_span(zoo.animal(b))",
         "error: Error in bird_get_span (arg 1), expected 'zoo::bird *' got 'zoo::animal *'"},
        {"zoo.bool(1)", "error: Error in bool (arg 1), expected 'bool' got 'number'"},
        {"zoo.long('x')", "error: Error in long (arg 1), expected 'long' got 'string'"},
        {"zoo.diet({})", "error: Error in diet (arg 1), expected 'diet' got 'table'"},
        {"p.x = b", "error: Error in zoo::place::x (arg 2), expected 'float' got 'zoo::bird *'"},
        {"zoo.several(-1, true)", "error: number must not be negative"},
        {"zoo.several(-1, 1)", "error: Error in several (arg 2), expected 'bool' got 'number'"},
        {"zoo.throws()", "error: too long"},
        {"zoo.play('a', 1)", "error: Wrong arguments for overloaded function 'play'\n  Possible C/C++ prototypes are:\n"
                             "    play(char const *,bool)\n    play(char const *)\n"},
        {"b:chase(p)", "error: Wrong arguments for overloaded function 'bird_chase'\n  Possible C/C++ prototypes are:\n"
                       "    zoo::bird::chase(zoo::animal *)\n    zoo::bird::chase(unsigned int)\n"},
    });
}

// Writing an unknown field such as `p.y` is ignored, while the module itself takes new entries.
// `swig_equals` compares objects and not addresses as stored: the bird and its animal part lie at
// different places and still count as equal.
TEST(bind, handles_and_modules_answer_to_indexing)
{
    expect_all({
        {"p.x = 1.5 p.y = 2 return p.x, p.y, b.nothing", "1.5,nil,nil"},
        {"zoo.own = 5 return zoo.own, zoo.other", "5,nil"},
        {"return swig_type(b), swig_type(nil), swig_type(12)", "zoo::bird *,nil,number"},
        {"return swig_equals(b, zoo.animal(b)), swig_equals(b, zoo.create_bird()), swig_equals(b, 1)", "true,false"},
        {"local m = getmetatable(b) return m['.type'], m.__gc == m['.fn'].__gc", "bird,true"},
        {"getmetatable(b)['.fn'].sing = function() return 'la' end return b:sing()", "la"},
        {"local m = getmetatable(p) m.__index() m.__newindex() m.__gc(newproxy()) m.__gc()", ""},
        {"return (pcall(getmetatable(zoo).__newindex, 1, 2, 3))", "false"},
    });
}

// Each chunk builds on the one before. The second handle raises the count to 2, and releasing it
// twice lowers it by one only, to 1; from then on it converts as nil. The last chunk leaves `kept`
// alive on purpose, so that closing the state has to release it.
TEST(bind, a_handle_holds_one_reference_and_lets_go_once)
{
    expect_all({
        {"other = zoo.animal(b) return b:get_ref_count()", "2"},
        {"other:__gc() other:__gc() return b:get_ref_count(), zoo.animal(other)", "1,nil"},
        {"other:get_name()", "error: Error in animal_get_name (arg 1), expected 'zoo::animal *' got 'nil'"},
        {"other = nil zoo.create_bird() collectgarbage() return zoo.living()", "1"},
        {"function on_call() b:__gc() end return b:call_out(), zoo.living()", "1,0"},
        {"getmetatable(p).__gc(p) return (pcall(function() return p.x end))", "false"},
        {"kept = zoo.create_bird()", ""},
    });
    // Reached after `expect_all` has destroyed its state, and with it any handle still held.
    EXPECT_EQ(zoo::living, 0);
}

// The second chunk releases `p`, and the later ones use it empty. Writing then does nothing but
// reading raises an error, and a value of the wrong type is refused even though there is no object
// to write to.
TEST(bind, a_field_setter_without_an_object_does_nothing)
{
    expect_all({
        {"local set = getmetatable(p)['.set'].x set(nil, 2) set(p, 3) return p.x", "3"},
        {"getmetatable(p).__gc(p) p.x = 4 return select('#', getmetatable(p)['.set'].x(p, 5))", "0"},
        {"return p.x", "error: Error in place_x_get (arg 1), expected 'zoo::place *' got 'nil'"},
        {"p.x = {}", "error: Error in zoo::place::x (arg 2), expected 'float' got 'table'"},
        {"getmetatable(p)['.set'].x(newproxy(), 1)",
         "error: Error in place_x_set (arg 1), expected 'zoo::place *' got 'userdata (unknown type)'"},
        {"getmetatable(p)['.set'].x(b, 1)",
         "error: Error in place_x_set (arg 1), expected 'zoo::place *' got 'zoo::bird *'"},
    });
}

// A restart gives the engine a new state without the bindings of the old one, so `zoo::open` must
// be able to run a second time.
TEST(bind, modules_open_again_on_a_new_state)
{
    const test::lua_state lua{zoo::open};
    ASSERT_TRUE(lua.engine.re_start());
    EXPECT_EQ(lua.eval("zoo.create_bird():get_name()"), "unnamed");
}

} // namespace
