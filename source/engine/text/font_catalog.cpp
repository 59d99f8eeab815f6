/*
 * Finds a font face for a character: fontconfig sorts the candidates for a name, and the first one
 * that has the character as an outline and opens in FreeType is taken. Candidate lists and faces
 * are both cached in the single instance, which keeps ownership of them. A face is shared by
 * everyone who asks for it, so a pixel size set on it stays for the next user.
 */
#include "engine/text/font_catalog.h"

#include <span>

namespace engine
{

namespace
{

const FcChar8* fc_text(const char* text)
{
    return reinterpret_cast<const FcChar8*>(text);
}

bool can_draw(const FcPattern* font, char32_t character)
{
    // Stays the property of the pattern, so it is not freed here.
    FcCharSet* characters = nullptr;
    FcBool has_outlines = FcFalse;
    FcPatternGetBool(font, FC_OUTLINE, 0, &has_outlines);
    return has_outlines && FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

} // namespace

font_catalog::font_catalog() : config_(FcInitLoadConfigAndFonts())
{
    // On failure library_ stays null, and find_face then gives null for every request.
    if (FT_Library library = nullptr; FT_Init_FreeType(&library) == 0)
        library_.reset(library);
}

font_catalog& font_catalog::get_instance()
{
    static font_catalog instance;
    return instance;
}

FT_Face font_catalog::find_face(std::string_view name, char32_t character)
{
    const FcFontSet* candidates = config_ && library_ ? get_candidates(name) : nullptr;
    if (!candidates)
        return nullptr;
    for (const FcPattern* font : std::span{candidates->fonts, static_cast<std::size_t>(candidates->nfont)})
    {
        // A font that has the character but doesn't open is passed over for the next candidate.
        if (FT_Face face = can_draw(font, character) ? open(font) : nullptr)
            return face;
    }
    return nullptr;
}

/// Every font that adds characters to those before it, the best match first.
const FcFontSet* font_catalog::get_candidates(std::string_view name)
{
    if (const auto known = candidates_.find(name); known != candidates_.end())
        return known->second.get();

    const std::string family{name};
    const owned<FcPattern, FcPatternDestroy> wanted{FcPatternCreate()};
    FcPatternAddString(wanted.get(), FC_FAMILY, fc_text(family.c_str()));
    // A second, weaker choice, for names that match no installed family.
    FcPatternAddString(wanted.get(), FC_FAMILY, fc_text("sans-serif"));
    FcPatternAddString(wanted.get(), FC_LANG, fc_text("en")); // so that text looks the same in every locale
    FcConfigSubstitute(config_.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultMatch;
    // The entry is made before sorting, so a failed sort is remembered as null and not tried
    // again.
    auto& sorted = candidates_[family];
    sorted.reset(FcFontSort(config_.get(), wanted.get(), FcTrue, nullptr, &result));
    return sorted.get();
}

FT_Face font_catalog::open(const FcPattern* font)
{
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
        return nullptr;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);

    // One file may hold several faces, hence the index in the key. A face that fails to open
    // leaves a null entry, which spares later calls another attempt.
    const auto [entry, is_new] = faces_.try_emplace({reinterpret_cast<const char*>(file), index});
    if (FT_Face face = nullptr; is_new && FT_New_Face(library_.get(), entry->first.first.c_str(), index, &face) == 0)
        entry->second.reset(face);
    return entry->second.get();
}

} // namespace engine
