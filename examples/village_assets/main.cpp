// Paints the village, and writes its binary files into the game folder that is the one argument.
#include "assets.h"
#include "support/formats/files.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace
{

bool write(const std::filesystem::path& file, const std::string& content)
{
    std::filesystem::create_directories(file.parent_path());
    if (std::ofstream{file, std::ios::binary} << content << std::flush)
        return true;
    std::cerr << "cannot write " << file << '\n';
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: village_assets GAME_DIR\n";
        return 2;
    }

    const std::filesystem::path game = argv[1];
    const std::string pack = test::resource_pack({
        {"map/village.smd", village::village_map()},
        {"ui/village.sui", village::panel_library()},
        {"figures/hero.ani", village::hero_animation()},
        {"figures/marker.ani", village::marker_animation()},
    });

    // Sounds are played from plain files only.
    return write(game / "d.jpg", pack) && write(game / "sound/chime.wav", village::chime()) ? 0 : 1;
}
