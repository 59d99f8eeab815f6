// The script engines by name. Main thread only.
#pragma once

#include "clib/script/script_engine.h"

#include <map>

namespace clib
{

/// The one engine that the client runs its game in.
inline constexpr std::string_view client_engine_name = "appclient_script";

class script_engine_manager
{
public:
    /// Never destroyed: a state's finalisers must run in the teardown, while what they release still exists.
    static script_engine_manager& get_instance();

    /// The engine of that name; a new one has no state yet.
    script_engine& get_engine(std::string_view name);

    /// The engine of that name, or null.
    script_engine* find(std::string_view name);

    bool is_exit(std::string_view name) const { return engines_.contains(name); }
    std::size_t size() const { return engines_.size(); }

    /// Destroys the engine, if there is one. The result is always false.
    bool release(std::string_view name);
    bool release_all();

private:
    std::map<string, script_engine, std::less<>> engines_;
};

} // namespace clib
