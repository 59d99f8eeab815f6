/*
 * Finds assets as plain files under the root folder and reads them through C streams.
 */
#include "platform/assets.h"

namespace platform
{

std::optional<std::size_t> asset::read(std::span<char> buffer)
{
    const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file_.get());
    // A short count alone may also mean the end, so the stream's error flag decides.
    if (std::ferror(file_.get()))
        return std::nullopt;
    return count;
}

asset_manager& asset_manager::get_instance()
{
    static auto* const instance = new asset_manager; // never destroyed: another thread may be reading at exit
    return *instance;
}

std::optional<asset> asset_manager::open(std::string_view name) const
{
    if (root_.empty())
        return std::nullopt;
    std::FILE* const file = std::fopen((root_ + std::string{name}).c_str(), "rbe");
    if (!file)
        return std::nullopt;
    return asset{file};
}

} // namespace platform
