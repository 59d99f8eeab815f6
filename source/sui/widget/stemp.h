// The placeholder that waits for a widget whose library is being downloaded. GL thread only.
#pragma once

#include "sui/widget/sbase.h"

namespace sui
{

class sdown_lib;

/// In a container it shows a substitute and is replaced by the widget. On its own it hands the widget to a Lua
/// function.
class stemp final : public sbase
{
public:
    stemp();

    /// A placeholder for `element` that calls the Lua functions of these dotted names.
    stemp(std::string_view element, std::string_view ready_function, std::string_view progress_function);
    ~stemp() override;

    /// Takes `substitute` from its container and shows it. False when it cannot be held.
    bool set_replace(sbase* substitute);

    /// Joins the placeholders that wait for a download, leaving those of the previous one.
    void set_down_lib(sdown_lib* download);
    void clear_down_lib() { set_down_lib(nullptr); }

    void set_element(std::string_view element) { element_ = element; }
    std::string_view get_element() const { return element_; }

    /// Calls the ready function; `widget` is null when it could not be built.
    void finish(sbase* widget) const;
    void fprocess(std::uint32_t total, std::uint32_t received) const;

private:
    void on_visit(const draw_pass& pass) override;

    child_ref substitute_;
    clib::ref<sdown_lib> download_;
    clib::string element_;
    clib::string ready_function_;
    clib::string progress_function_;
};

} // namespace sui
