// For settings that a script can leave as they are by passing nil.
#pragma once

#include "clib/memory/containers.h"

namespace clib
{

inline void assign_unless_null(string& stored, const char* text)
{
    if (text)
        stored = text;
}

} // namespace clib
