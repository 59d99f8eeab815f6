// Scripts' settings: an INI file held in memory as groups of keys and values. Main thread only.
#pragma once

#include "clib/memory/map.h"

#include <iosfwd>
#include <memory>

namespace clib
{

class config_group
{
public:
    explicit config_group(std::string_view name) : name_(name) {}

    const string& get_name() const { return name_; }

    /// Both texts are cut at their first line break. False for null.
    bool add(const char* key, const char* value);

    /// Valid until the key changes.
    const char* get(const char* key, const char* fallback) const;
    bool is_exit(const char* key) const { return get(key, nullptr) != nullptr; }
    bool remove(const char* key);
    bool clear();

    /// Writes a line for each key.
    bool save(std::ostream& stream) const;

private:
    string name_;
    map<string, string> values_;
};

std::ostream& operator<<(std::ostream& stream, const config_group& group);

class config
{
public:
    /// The store behind the four free functions below.
    static config simply_config_;

    config() = default;
    config(const config&) = delete;
    config& operator=(const config&) = delete;
    ~config() { save_changes(); }

    /// Switches to a logical name of the write or read root, after saving the changes to the previous file.
    bool open(std::string_view name);

    /// Valid until the store changes.
    const char* get(const char* group, const char* key, const char* fallback) const;
    std::int32_t get_int(const char* group, const char* key, std::int32_t fallback) const;

    /// Only "false" and "0" are false.
    bool get_bool(const char* group, const char* key, bool fallback) const;

    /// Each text is cut at its first line break. False for null.
    bool set_value(const char* group, const char* key, const char* value);

    std::shared_ptr<config_group> get_group(const char* name) const;
    bool check_group(const char* name) const { return get_group(name) != nullptr; }

    /// Does not count as a change.
    bool remove(const char* group, const char* key);

    /// Writes the whole store under a logical name in the write root.
    bool save(std::string_view name, bool append);

    /// Writes the open file back if a value was set since it was last saved. The shell calls this at teardown.
    void save_changes();

    bool clear();

    /// The text without its leading, or its trailing, spaces. `trim_end` keeps the first character.
    static std::string_view trim(std::string_view text);
    static std::string_view trim_end(std::string_view text);

    void parse_line(std::string_view line);
    void parse_group(std::string_view line);
    void parse_key_value(std::string_view line);

private:
    const std::shared_ptr<config_group>& find_or_add_group(std::string_view name);

    string file_name_;
    map<string, std::shared_ptr<config_group>> groups_;
    std::shared_ptr<config_group> current_group_;
    bool changed_ = false;
};

/// Each opens `file` in the shared store first. The file must exist, also for a set; what is set reaches the disk when
/// the store switches to another file or the process ends.
std::int32_t get_config_int(const char* group, const char* key, std::int32_t fallback, const char* file);
const char* get_config_string(const char* group, const char* key, const char* fallback, const char* file);
void set_config_int(const char* group, const char* key, std::int32_t value, const char* file);
bool set_config_string(const char* group, const char* key, const char* value, const char* file);

} // namespace clib
