#include "sui/texture/sui_release_manager.h"

namespace sui
{

sui_release_manager& sui_release_manager::get_instance()
{
    static auto& instance = *new sui_release_manager; // never destroyed: other statics drop textures as they go
    return instance;
}

void sui_release_manager::add_object(clib::ref<clib::refobject> object)
{
    if (object)
        queue_.push_back(std::move(object));
}

void sui_release_manager::update()
{
    constexpr std::size_t divisor = 300;
    release(queue_.size() / divisor + 1);
}

void sui_release_manager::clear()
{
    release(SIZE_MAX);
}

void sui_release_manager::release(std::size_t count)
{
    for (; count > 0 && !queue_.empty(); --count)
    {
        const clib::ref<clib::refobject> last = std::move(queue_.front()); // its destructor may add to the queue
        queue_.pop_front();
    }
}

} // namespace sui
