/*
 * Shows a substitute while a download is pending, and passes progress and outcome on to script
 * functions by name.
 */
#include "sui/widget/stemp.h"

#include "sui/widget/script_events.h"
#include "sui/widget/sdown_manager.h"

namespace sui
{

stemp::stemp() : sbase(sui_type_temp) {}

stemp::stemp(std::string_view element, std::string_view ready_function, std::string_view progress_function)
    : sbase(sui_type_temp), ready_function_(ready_function), progress_function_(progress_function)
{
    set_name(element);
}

stemp::~stemp()
{
    clear_down_lib();
}

bool stemp::set_replace(sbase* substitute)
{
    substitute_ = substitute ? adopt(*substitute) : child_ref{};
    // True for null too, which just clears the substitute; false when `adopt` gave no reference to
    // it.
    return substitute_ == substitute;
}

void stemp::set_down_lib(sdown_lib* download)
{
    // The old download is left while `download_` still holds it.
    if (download_)
        download_->remove_stemp(*this);
    download_ = download;
    if (download_)
        download_->add_stemp(*this);
}

void stemp::finish(sbase* widget) const
{
    script_read(widget, ready_function_);
}

void stemp::fprocess(std::uint32_t total, std::uint32_t received) const
{
    script_process(get_name(), total, received, progress_function_);
}

void stemp::on_visit(const draw_pass& pass)
{
    // The copy keeps the substitute alive if its own visit replaces `substitute_`.
    if (const clib::ref<sbase> substitute = substitute_)
        substitute->visit(pass);
}

} // namespace sui
