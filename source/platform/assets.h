// The files of the app's package. The Java side says where they are before any is opened; any thread may then read.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform
{

/// One asset, read from its start to its end.
class asset
{
public:
    /// Takes over `file`.
    explicit asset(std::FILE* file) : file_{file, &std::fclose} {}

    /// Reads up to the buffer's size and gives the count: 0 at the end, nothing on an error.
    std::optional<std::size_t> read(std::span<char> buffer);

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

class asset_manager
{
public:
    static asset_manager& get_instance();

    /// The folder that holds the assets, ending in "/".
    void set_root(std::string root) { root_ = std::move(root); }

    /// Nothing when there is no such asset, or no root yet.
    std::optional<asset> open(std::string_view name) const;

private:
    std::string root_;
};

} // namespace platform
