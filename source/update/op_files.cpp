#include "update/op_files.h"

#include "clib/io/byte_reader.h"
#include "update/op_data.h"

namespace supdate
{
namespace
{

constexpr std::int32_t default_step = 100;
constexpr std::size_t most_lists = 10000;

/// Fetching the count file or a list as a resource would start the check over, without end.
bool names_a_resource(std::string_view path)
{
    const clib::string name = lower_case(path);
    return !name.empty() && name != count_file_name && !name.ends_with(op_list_suffix);
}

} // namespace

std::optional<clib::list<clib::string>> read_count_file(clib::byte_span file, std::uint32_t last_op)
{
    clib::byte_reader reader{file};
    const std::int64_t count = reader.read<std::int32_t>();
    const std::int64_t step = reader.remaining() >= sizeof(std::int32_t) ? reader.read<std::int32_t>() : default_step;
    if (!reader.ok() || count < 0 || step < 1)
        return std::nullopt;

    clib::list<clib::string> names;
    for (std::int64_t next = last_op; next < count; next = (next / step + 1) * step)
    {
        if (names.size() == most_lists)
            return std::nullopt;
        names.emplace_back(std::to_string(next / step * step)).append(op_list_suffix);
    }
    return names;
}

std::optional<op_list> read_op_list(clib::byte_span file)
{
    clib::byte_reader reader{file};
    op_list operations;
    bool has_record = false;
    while (reader.remaining() > 0 && reader.read<std::int32_t>() != 0)
    {
        const auto type = reader.read<std::int32_t>();
        const std::string_view path = clib::until_zero(reader.read_text(reader.read<std::uint16_t>()));
        reader.skip(sizeof(std::int32_t));
        has_record = true;
        if (names_a_resource(path))
            operations.push_back({clib::string{path}, type == op_data::deletion});
    }
    return reader.ok() && has_record ? std::optional{std::move(operations)} : std::nullopt;
}

clib::string lower_case(std::string_view path)
{
    clib::string lowered{path};
    for (char& letter : lowered)
        letter = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    return lowered;
}

} // namespace supdate
