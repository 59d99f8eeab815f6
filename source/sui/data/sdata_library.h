// One ".sui" file: element records, their names and their textures. docs/formats.md has the layout. GL thread only.
#pragma once

#include "clib/file/file_content.h"
#include "clib/io/memory_stream.h"
#include "sui/data/sdata.h"

namespace sui
{

class stexture;

class sdata_library final : public clib::refobject
{
public:
    explicit sdata_library(std::string_view name);
    ~sdata_library() override;

    /// Opens the file and reads as far as its dependencies. A file of the write root whose header is wrong is deleted,
    /// so that a fresh copy can be fetched.
    bool init(std::string_view path);

    /// Reads the rest and closes the file. Damage ends the reading, and what was read stays. False without an `init`.
    bool load();

    std::string_view get_name() const { return name_; }
    const clib::vector<clib::string>& get_dependencies() const { return dependencies_; }

    /// The first record of a name, and the record at an index; null when there is none.
    sdata* get_sdata(std::string_view name) const;
    sdata* get_sdata(std::size_t index) const { return index < records_.size() ? records_[index].get() : nullptr; }

    /// The texture of that number; null when there is none.
    stexture* get_texture(std::size_t index) const
    {
        return index < textures_.size() ? textures_[index].get() : nullptr;
    }

    /// Keeps `other`, whose elements this library places, from being unloaded as unused.
    void hold(sdata_library& other);

    /// For when it leaves the registry: libraries that hold each other would never die.
    void release_held() { held_.clear(); }

    void clear_data() { records_.clear(); }
    void clear_res();

private:
    using element_names = clib::map<std::uint16_t, clib::string>;

    bool read_dependencies();
    bool read_section(element_names& names);
    bool read_textures();
    bool read_elements();
    void read_names(element_names& names);

    /// Reads a section's length; false when that is more than is left.
    bool read_section_length();

    clib::string name_;
    clib::string path_; ///< the name under which the file was found
    clib::vector<clib::string> dependencies_;
    clib::vector<std::unique_ptr<sdata>> records_; ///< null where an element could not be read
    clib::vector<clib::ref<stexture>> textures_;   ///< null where one could not be made
    clib::vector<clib::ref<sdata_library>> held_;

    clib::file_util::file_content file_; ///< open from `init` to the end of `load`
    clib::simem_stream input_;
};

} // namespace sui
