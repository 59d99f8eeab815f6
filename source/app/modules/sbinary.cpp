/*
 * Gives scripts bitwise operations on ints. The shifts are defined for every count: 1 shifted left
 * by 32 gives 0, and -8 shifted right by 1 gives -4.
 */
#include "app/modules/modules.h"
#include "app/modules/shifts.h"
#include "bind/module.h"

int luaopen_sbinary(lua_State* L)
{
    bind::module module{L, "sbinary"};
    module.function<&app::shift_left<int>>("sop_left_shift");
    module.function<&app::shift_right<int>>("sop_right_shift");
    module.function<[](int a, int b) { return a & b; }>("sop_and");
    module.function<[](int a, int b) { return a | b; }>("sop_or");
    module.function<[](int a, int b) { return a ^ b; }>("sop_xor");
    module.function<[](int a) { return ~a; }>("sop_not");
    return module.open();
}
