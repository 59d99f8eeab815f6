#include "clib/config/config.h"

#include "clib/file/file_content.h"
#include "clib/math/saturate.h"

#include <algorithm>
#include <sstream>

namespace clib
{
namespace
{

constexpr std::size_t max_line_length = 8191;
constexpr std::string_view default_group = "DEFAULT_GROUP";

std::string_view first_line(std::string_view text)
{
    return text.substr(0, text.find_first_of("\r\n"));
}

} // namespace

bool config_group::add(const char* key, const char* value)
{
    if (!key || !value)
        return false;
    values_.insert_or_assign(string{first_line(key)}, string{first_line(value)});
    return true;
}

const char* config_group::get(const char* key, const char* fallback) const
{
    const auto found = key ? values_.find(first_line(key)) : values_.end();
    return found != values_.end() ? found->second.c_str() : fallback;
}

bool config_group::remove(const char* key)
{
    return key && values_.erase(first_line(key)) != 0;
}

bool config_group::clear()
{
    values_.clear();
    return true;
}

bool config_group::save(std::ostream& stream) const
{
    for (const auto& [key, value] : values_)
        stream << key << '=' << value << '\n';
    return true;
}

std::ostream& operator<<(std::ostream& stream, const config_group& group)
{
    group.save(stream);
    return stream;
}

config config::simply_config_;

bool config::open(std::string_view name)
{
    if (!name.empty() && name == file_name_)
        return true;
    save_changes();
    clear();

    const auto file = file_util::file_content::load(name);
    if (!file || file.layer() == file_util::file_layer::pack)
        return false;
    for (std::string_view rest = as_text(file.bytes()); !rest.empty();)
    {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        if (line.size() <= max_line_length)
            parse_line(until_zero(line));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
    file_name_ = name;
    changed_ = false;
    return true;
}

const char* config::get(const char* group, const char* key, const char* fallback) const
{
    const std::shared_ptr<config_group> found = get_group(group);
    return found ? found->get(key, fallback) : fallback;
}

std::int32_t config::get_int(const char* group, const char* key, std::int32_t fallback) const
{
    constexpr int decimal = 10;
    const char* value = get(group, key, nullptr);
    return value ? saturate<std::int32_t>(static_cast<double>(std::strtoll(value, nullptr, decimal))) : fallback;
}

bool config::get_bool(const char* group, const char* key, bool fallback) const
{
    const char* value = get(group, key, nullptr);
    return value ? std::string_view{value} != "false" && std::string_view{value} != "0" : fallback;
}

bool config::set_value(const char* group, const char* key, const char* value)
{
    if (!group || !key || !value)
        return false;
    const bool is_new = !check_group(group);
    const std::shared_ptr<config_group>& target = find_or_add_group(first_line(group));
    if (is_new)
        current_group_ = target;
    changed_ = true;
    return target->add(key, value);
}

std::shared_ptr<config_group> config::get_group(const char* name) const
{
    const auto found = name ? groups_.find(first_line(name)) : groups_.end();
    return found != groups_.end() ? found->second : nullptr;
}

bool config::remove(const char* group, const char* key)
{
    const std::shared_ptr<config_group> found = get_group(group);
    return found && found->remove(key);
}

bool config::save(std::string_view name, bool append)
{
    std::ostringstream text;
    if (append)
        text << as_text(file_util::file_content::load_path(file_util::get_write_path(name)).bytes());
    for (const auto& [group_name, group] : groups_)
        text << '[' << group_name << "]\n" << *group << '\n';
    if (name.empty() || !file_util::replace_file(name, false, as_bytes(text.view())))
        return false;
    changed_ = false;
    return true;
}

void config::save_changes()
{
    if (changed_)
        save(file_name_, false);
}

bool config::clear()
{
    groups_.clear();
    current_group_.reset();
    file_name_.clear();
    return true;
}

std::string_view config::trim(std::string_view text)
{
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view config::trim_end(std::string_view text)
{
    while (text.size() > 1 && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

void config::parse_line(std::string_view line)
{
    line = trim(line);
    if (line.starts_with('['))
        parse_group(line);
    else if (!line.starts_with('#') && !line.starts_with(';'))
        parse_key_value(line);
}

void config::parse_group(std::string_view line)
{
    if (const std::size_t end = line.find(']'); end != std::string_view::npos)
        current_group_ = find_or_add_group(first_line(line.substr(1, end - 1)));
}

void config::parse_key_value(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return;
    const string key{line.substr(0, line.find_first_of(" ="))};
    const string value{trim_end(trim(first_line(line.substr(equals + 1))))};
    if (value.empty())
        return;
    if (!current_group_)
        current_group_ = find_or_add_group(default_group);
    current_group_->add(key.c_str(), value.c_str());
}

const std::shared_ptr<config_group>& config::find_or_add_group(std::string_view name)
{
    std::shared_ptr<config_group>& group = groups_[string{name}];
    if (!group)
        group = std::make_shared<config_group>(name);
    return group;
}

std::int32_t get_config_int(const char* group, const char* key, std::int32_t fallback, const char* file)
{
    config& store = config::simply_config_;
    return file && store.open(file) ? store.get_int(group, key, fallback) : fallback;
}

const char* get_config_string(const char* group, const char* key, const char* fallback, const char* file)
{
    config& store = config::simply_config_;
    return file && store.open(file) ? store.get(group, key, fallback) : fallback;
}

void set_config_int(const char* group, const char* key, std::int32_t value, const char* file)
{
    set_config_string(group, key, std::to_string(value).c_str(), file);
}

bool set_config_string(const char* group, const char* key, const char* value, const char* file)
{
    config& store = config::simply_config_;
    return file && store.open(file) && store.set_value(group, key, value);
}

} // namespace clib
