// A background job: a back function for a worker, a front function for the main thread afterwards, and what they share.
// One thread at a time works on a call; the task manager's queues hand it over.
#pragma once

#include "clib/memory/refobject.h"

#include <array>
#include <functional>
#include <memory>

namespace clib
{

class slist;
class smem_stream;

class call : public refobject
{
public:
    using function = std::function<bool(call*)>;

    /// Either function may be empty.
    explicit call(function front, function back = {});
    ~call() override;

    static ref<call> create(function front, function back) { return make_ref<call>(std::move(front), std::move(back)); }

    const function& get_front_func() const { return front_; }
    const function& get_back_func() const { return back_; }

    /// Two streams for the functions' own use, made on the first request.
    smem_stream* get_buf();
    smem_stream* get_call_buf();

    slist* get_list() const { return list_.get(); }
    void set_list(slist* list);
    refobject* get_object() const { return object_.get(); }
    void set_object(refobject* attached) { object_ = attached; }

    int user_int = 0;
    std::array<std::uintptr_t, 2> user_words{};

private:
    function front_;
    function back_;
    std::unique_ptr<smem_stream> data_stream_;
    std::unique_ptr<smem_stream> call_stream_;
    ref<slist> list_;
    ref<refobject> object_;
};

} // namespace clib
