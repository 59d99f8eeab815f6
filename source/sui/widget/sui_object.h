// A shared object that the UI manager can update once a frame. GL thread only.
#pragma once

#include "clib/memory/refobject.h"
#include "clib/time/process.h"

namespace sui
{

class sui_object : public clib::process, public clib::refobject
{
    friend class update_list;

    std::uint32_t update_slot_ = 0; ///< its place in the update list, counted from 1; 0 when it is not there
};

} // namespace sui
