#include "app/downloads/sui_down.h"

#include "update/update_manager.h"

namespace sui
{
namespace
{

constexpr std::string_view own_tag = "__sui__";
constexpr std::uint32_t download_level = 100;

} // namespace

void sui_down::start_down(std::string_view path)
{
    supdate::update_manager::get_instance().add({clib::string{path}}, download_level, own_tag, own_tag);
}

bool sui_down::file_complete(std::string_view tag, std::uint32_t, const clib::string& path, bool ok)
{
    if (tag == own_tag)
        complete(path, ok ? sui_file_down_finished : sui_file_down_failed);
    return tag == own_tag;
}

bool sui_down::file_process(std::string_view tag, const clib::string& path, std::uint32_t total, std::uint32_t received)
{
    if (tag == own_tag)
        fprocess(path, total, received);
    return tag == own_tag;
}

sui_down_manager& sui_down_manager::get_instance()
{
    static sui_down_manager instance;
    return instance;
}

void sui_down_manager::install()
{
    sdown_manager::get_instance().set_down(tool_.get());
    supdate::set_ui_download_adapter(tool_.get());
}

} // namespace sui
