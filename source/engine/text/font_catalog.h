// Finds and opens the device's fonts. For the engine's own use, on the GL thread.
#pragma once

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <string>

namespace engine
{

class font_catalog
{
public:
    static font_catalog& get_instance();

    /// The best match for `name` that has the character; null when there is none.
    FT_Face find_face(std::string_view name, char32_t character);

private:
    template <auto destroy>
    struct destroyer
    {
        void operator()(auto* resource) const { destroy(resource); }
    };

    template <class T, auto destroy>
    using owned = std::unique_ptr<T, destroyer<destroy>>;

    font_catalog();

    const FcFontSet* get_candidates(std::string_view name);
    FT_Face open(const FcPattern* font);

    owned<FcConfig, FcConfigDestroy> config_;
    owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    std::map<std::string, owned<FcFontSet, FcFontSetDestroy>, std::less<>> candidates_;
    std::map<std::pair<std::string, int>, owned<FT_FaceRec_, FT_Done_Face>> faces_; // by file and index in it
};

} // namespace engine
