#include "clib/task/call.h"

#include "clib/data/sio_containers.h"
#include "clib/io/memory_stream.h"

namespace clib
{
namespace
{

smem_stream* made_on_request(std::unique_ptr<smem_stream>& stream)
{
    if (!stream)
        stream = smem_stream::create();
    return stream.get();
}

} // namespace

call::call(function front, function back) : front_(std::move(front)), back_(std::move(back)) {}

call::~call() = default;

smem_stream* call::get_buf()
{
    return made_on_request(data_stream_);
}

smem_stream* call::get_call_buf()
{
    return made_on_request(call_stream_);
}

void call::set_list(slist* list)
{
    list_ = list;
}

} // namespace clib
