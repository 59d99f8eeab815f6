// The desktop launcher: it plays the phone for a game folder. See docs/launcher.md.

#include "desktop/device.h"
#include "desktop/failure.h"

#include <cstdio>
#include <vector>

namespace
{

// The status is a static member of the error's type, so each handler must pass the type it caught.
template <class Error>
int report(const Error& error)
{
    std::fprintf(stderr, "fenra: %s\n", error.what());
    return Error::exit_status;
}

} // namespace

int main(int argc, char** argv)
try
{
    // Line buffering makes output appear promptly even when it goes to a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);

    desktop::options options = desktop::parse_options(std::vector<std::string_view>{argv + 1, argv + argc});
    // Help comes before the folders are touched, as it needs no game folder.
    if (options.help)
    {
        std::fputs(desktop::help_text, stdout);
        return 0;
    }
    desktop::prepare_folders(options);
    desktop::device{options}.run();
    return 0;
}
catch (const desktop::usage_error& error)
{
    return report(error);
}
catch (const desktop::device_error& error)
{
    return report(error);
}
