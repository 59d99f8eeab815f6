// Downloads of missing UI libraries, and the placeholders that wait for them. GL thread only.
#pragma once

#include "clib/memory/map.h"
#include "clib/memory/refobject.h"

namespace sui
{

class stemp;

enum _sui_file_down_type : std::int32_t
{
    sui_file_down_failed = 0,
    sui_file_down_finished = 1,
};

/// How libraries are fetched. The shell installs one, which reports back through `complete` and `fprocess`.
class sdown : public clib::refobject
{
public:
    virtual void start_down(std::string_view path) = 0;

    void complete(std::string_view path, _sui_file_down_type outcome);
    void fprocess(std::string_view path, std::uint32_t total, std::uint32_t received);
};

/// One library on its way.
class sdown_lib final : public clib::refobject
{
public:
    explicit sdown_lib(std::string_view path);
    ~sdown_lib() override;

    /// A placeholder in a container waits only as long as the container keeps it. One without is kept here.
    void add_stemp(stemp& placeholder);
    void remove_stemp(const stemp& placeholder);

    void fprocess(std::uint32_t total, std::uint32_t received);

    /// Builds a widget for each placeholder, in the order they joined.
    void finish();

    /// Lets go of the placeholders without a word to them.
    void clear();

private:
    clib::vector<clib::ref<stemp>> hold_waiting() const;

    clib::string path_;
    clib::vector<stemp*> waiting_;
    clib::vector<clib::ref<stemp>> kept_;
};

class sdown_manager
{
public:
    static sdown_manager& get_instance();

    void set_down(sdown* hook) { hook_ = hook; }

    /// Downloads the library at `path`, unless that is under way. `placeholder`, if any, waits for its `element`.
    void start_down(std::string_view path, std::string_view element, stemp* placeholder);

    /// The downloads that are under way, by path.
    void add_lib(std::string_view path, sdown_lib& download) { downloads_.emplace(path, &download); }
    sdown_lib* get_lib(std::string_view path) const;
    void remove_lib(std::string_view path) { downloads_.erase(clib::string{path}); }

    /// Reports about a path that is not being downloaded are ignored. After a failure, the next request tries again.
    void fprocess(std::string_view path, std::uint32_t total, std::uint32_t received);
    void complete(std::string_view path, _sui_file_down_type outcome);

    /// Forgets every download.
    void clear();

private:
    clib::map<clib::string, clib::ref<sdown_lib>> downloads_;
    clib::ref<sdown> hook_;
};

} // namespace sui
