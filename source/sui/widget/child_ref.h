// A container's reference to a widget inside it. GL thread only.
#pragma once

#include "clib/memory/containers.h"
#include "clib/memory/refobject.h"
#include "sui/widget/ring.h"

namespace sui
{

class sbase;

/// Scripts can give a widget to several containers and change its parent at will, so parent links don't tell what is
/// inside what. These references do, which lets `sbase::can_hold` keep a widget from ever being inside itself.
///
/// It lives in its container, and doesn't touch the child's parent link.
class child_ref
{
public:
    child_ref();

    /// Ask `holder.can_hold(child)` first.
    child_ref(sbase& holder, sbase& child);
    child_ref(child_ref&& other) noexcept;
    child_ref& operator=(child_ref&& other) noexcept;
    ~child_ref();

    sbase* get() const { return child_.get(); }
    sbase* operator->() const { return get(); }
    sbase& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator clib::ref<sbase>() const;
    bool operator==(const sbase* widget) const { return get() == widget; }

    sbase* holder() const { return holder_; }

private:
    void link();

    sbase* holder_ = nullptr;
    clib::ref<sbase> child_;
    ring<child_ref> in_holder_{this};
    ring<child_ref> in_child_{this};
};

using child_list = clib::vector<child_ref>;
using widget_list = clib::vector<clib::ref<sbase>>;

} // namespace sui
