// What the process makes durable, in order: while a log lives, each sync of a file or folder and each rename in the
// test's program is noted, and then done as usual. Nothing else can show that a write would survive a power cut.
//
//     const std::string file = folder + "/a"; // in a folder that is there, named without links
//     test::sync_log log;
//     replace_file(file, true, as_bytes("x"));
//     EXPECT_THAT(log.events(),
//                 ElementsAre("sync " + file + ".tmp", "rename " + file + ".tmp " + file, "sync " + folder));
#pragma once

#include <string>
#include <vector>

namespace test
{

class sync_log
{
public:
    sync_log();
    sync_log(const sync_log&) = delete;
    sync_log& operator=(const sync_log&) = delete;
    ~sync_log();

    /// "sync PATH" and "rename FROM TO", with the paths as the system gives them: full, and without links.
    std::vector<std::string> events() const;
};

} // namespace test
