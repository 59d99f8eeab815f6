/*
 * Reads a UI library file in two steps that share one read position, `input_`. `init` checks the
 * header and signature and reads the dependency names, so that the caller can load those libraries
 * first. `load` then goes through the tagged sections from where `init` stopped and closes the
 * file. Textures and records keep the positions they have in the file, with null for those that
 * fail, because elements and names refer to them by index.
 */
#include "sui/data/sdata_library.h"

#include "clib/file/file_header.h"
#include "sui/texture/stexture_manager.h"

#include <algorithm>

namespace sui
{
namespace
{

using clib::file_util::file_header;

/// "SUI" and the format byte, then the tag of the dependencies.
constexpr std::string_view signature{"SUI\0LIBS", 8};
constexpr std::size_t tag_size = 4;

bool has_library_header(clib::byte_span file)
{
    file_header header;
    // The body size has to match the file exactly, so a file that is cut short or has extra bytes
    // fails, and so does one with no body.
    return file.size() > file_header::stored_size && header.unserial(file) &&
           header.body_size == file.size() - file_header::stored_size &&
           header.type == clib::file_util::file_type::ui_library;
}

/// Empty when fewer bytes are left.
std::string_view read_text(clib::sistream& input, std::size_t size)
{
    const std::uint8_t* bytes = input.get_bytes(size);
    return bytes ? clib::as_text({bytes, size}) : "";
}

} // namespace

sdata_library::sdata_library(std::string_view name) : name_(name) {}

sdata_library::~sdata_library() = default;

bool sdata_library::init(std::string_view path)
{
    // The textures are read from the file again later, so they need the name under which it was found.
    path_ = clib::file_util::find_stored_name(path);
    file_ = clib::file_util::file_content::load(path_);
    if (file_ && !has_library_header(file_.bytes()))
    {
        file_ = {};
        clib::file_util::fremove(path_, false);
    }
    if (!file_)
        return false;

    input_.reset(file_.bytes());
    input_.skip_point(file_header::stored_size);
    // From here on a failure closes the file but does not delete it.
    if (read_text(input_, signature.size()) == signature && read_dependencies())
        return true;
    file_ = {};
    return false;
}

bool sdata_library::read_dependencies()
{
    clib::sio_data names;
    if (!names.unserializ(&input_) || !names.get_list())
        return false;

    dependencies_.clear();
    for (const clib::sio_data& element : *names.get_list())
    {
        const std::string_view name = element.get_string();
        // Empty names and repeats are dropped: a, b, a gives a, b.
        if (!name.empty() && std::ranges::find(dependencies_, name) == dependencies_.end())
            dependencies_.emplace_back(name);
    }
    return true;
}

bool sdata_library::load()
{
    if (!file_)
        return false;

    element_names names;
    // Each round takes at least a tag, and at the end of the data the tag comes back empty, which
    // ends the loop.
    while (read_section(names))
    {
    }
    file_ = {};

    // Names are set after the last section, so a name section may come before the elements it
    // names. An index with a null record is passed over.
    for (const auto& [index, name] : names)
    {
        if (sdata* record = get_sdata(index))
            record->set_name(name);
    }
    return true;
}

bool sdata_library::read_section(element_names& names)
{
    const std::string_view tag = read_text(input_, tag_size);
    // Textures have to come before the elements: an image record looks up its texture by number
    // while it is read, and would find none.
    if (tag == "RESS")
        return read_textures();
    if (tag == "ELEM")
        return read_elements();
    if (tag == "NAME")
        read_names(names);
    // Names that break off do not end the reading, while textures or elements that do so end it.
    return tag == "NAME" || tag == "PAIN";
}

bool sdata_library::read_section_length()
{
    std::uint32_t length = 0;
    return input_.read_uint(length) && length <= input_.avaible();
}

bool sdata_library::read_textures()
{
    std::uint32_t unused_length = 0;
    std::uint16_t count = 0;
    if (!input_.read_uint(unused_length) || !input_.read_ushort(count))
        return false;

    clear_res();
    while (textures_.size() < count)
    {
        std::uint8_t type = 0;
        std::uint32_t size = 0;
        if (!input_.read_uchar(type) || !input_.read_uint(size) || size > input_.avaible())
            return false;

        // A lazy texture reads its bytes from the file again, so it needs to know where they lie.
        const auto offset = static_cast<std::int64_t>(input_.get_current_offset());
        const clib::byte_span bytes = input_.unread().first(size);
        input_.skip_point(size);
        textures_.push_back(
            stexture_manager::get_instance().load_texture_ex(bytes, stexture_type{type}, path_, offset));
    }
    return true;
}

bool sdata_library::read_elements()
{
    if (!read_section_length())
        return false;
    clear_data();

    clib::sio_data_buf count;
    if (!count.unserializ(&input_))
        return false;
    // One entry is added each round, so the vector's size doubles as the counter.
    for (clib::sio_data_buf kind, fields; records_.size() < count.as<std::uint16_t>();)
    {
        if (!kind.unserializ(&input_) || !fields.unserializ(&input_))
            return false;
        std::unique_ptr<sdata> record = sdata_factory::create(static_cast<sui_type>(kind.as<std::uint8_t>()), this);
        // A failed record becomes null and is still added. If the second of three fails, the third
        // keeps index 2, which names and references rely on.
        if (record && !record->unserialize(fields.get_map_reader()))
            record.reset();
        records_.push_back(std::move(record));
    }
    return true;
}

void sdata_library::read_names(element_names& names)
{
    if (!read_section_length())
        return;
    names.clear();

    std::uint32_t count = 0;
    for (input_.read_uint(count); count > 0; --count)
    {
        clib::string name;
        std::uint16_t index = 0;
        if (!input_.read_string(name) || !input_.read_ushort(index))
            return;
        // The first name given for an index wins.
        names.try_emplace(index, std::move(name));
    }
}

sdata* sdata_library::get_sdata(std::string_view name) const
{
    const auto found = std::ranges::find_if(records_, [&](const std::unique_ptr<sdata>& record)
                                            { return record && record->get_settings().name == name; });
    return found == records_.end() ? nullptr : found->get();
}

void sdata_library::clear_res()
{
    textures_.clear();
}

void sdata_library::hold(sdata_library& other)
{
    // A reference to itself would keep the library alive until `release_held`.
    if (&other == this)
        return;
    // A library that was loaded again under the same name takes the place of the old one, whose
    // reference is dropped here.
    if (const auto held = std::ranges::find(held_, other.name_, &sdata_library::name_); held != held_.end())
        *held = &other;
    else
        held_.emplace_back(&other);
}

} // namespace sui
