// Font matching and metrics. Faces are loaded once per file and kept for the process;
// realised sizes are kept in a small cache since drawings reuse a handful of fonts.
#include "fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <mutex>
#include <strings.h>

#include "cp1252.h"

namespace gdi32 {

namespace {

// Each face file is opened twice: once for Cairo, which sets its sizes as it draws, and
// once for our own measuring, whose sizes must not disturb Cairo's.
struct LoadedFace {
    FT_Face ft = nullptr;
    FT_Face measuring = nullptr;
    cairo_font_face_t* cairo = nullptr;
};

FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        FT_Init_FreeType(&l);
        return l;
    }();
    return lib;
}

// Our own fontconfig configuration, released when the library is unloaded; the shared
// default one keeps memory that is never given back.
class FontConfiguration {
public:
    FontConfiguration() : config_(FcInitLoadConfigAndFonts()) {}
    ~FontConfiguration() { if (config_) FcConfigDestroy(config_); }
    FcConfig* get() const { return config_; }
private:
    FcConfig* config_;
};

FcConfig* configuration() {
    static FontConfiguration c;
    return c.get();
}

// A raster face of the system that the host lacks: drawn with a scalable stand-in face at
// the raster font's sizes and with its cell metrics (96-dpi pixels), so that dialog units
// and line heights come out as the system's dialogs were laid out for, and every control
// of a dialog shows the face its caption and the default controls show.
struct RasterSize {
    int cell, ascent, internalLeading;
    int em() const { return cell - internalLeading; }
};
struct RasterFace {
    const char* name;
    const char* standIn;
    std::array<RasterSize, 6> sizes; // ascending
};
// The dialog font: 8, 10, 12, 14, 18 and 24 points; 8 points is 13 pixels high with an
// average letter width of 6 (the dialog units of the system's dialogs).
constexpr RasterFace kRasterFaces[] = {
    {"MS Sans Serif", "Arial", {{{13, 11, 2}, {16, 13, 3}, {20, 16, 4}, {24, 19, 5}, {29, 23, 5}, {37, 29, 5}}}},
};

const RasterFace* rasterFace(const char* name) {
    for (const RasterFace& face : kRasterFaces)
        if (strcasecmp(name, face.name) == 0) return &face;
    return nullptr;
}

// The raster size a request in device pixels takes, as the font mapper picks one: the
// largest not above it (an em height for a negative request, a cell height for a positive
// one), the smallest when the request is below them all or 0 (a raster face never shows
// below its smallest size). Null above the largest: the stand-in scales as a TrueType face.
const RasterSize* rasterSize(const RasterFace& face, double pixels) {
    const double asked = std::fabs(pixels);
    if (pixels != 0 && asked > (pixels < 0 ? face.sizes.back().em() : face.sizes.back().cell) + 0.5) return nullptr;
    const RasterSize* chosen = &face.sizes.front();
    for (const RasterSize& size : face.sizes)
        if ((pixels < 0 ? size.em() : size.cell) <= asked + 0.5) chosen = &size;
    return chosen;
}

// The family asked for when a LOGFONT names no face: by its family bits and pitch. A raster
// face of the system asks for its stand-in.
std::string requestedFamily(const LOGFONT& lf) {
    if (const RasterFace* raster = rasterFace(lf.lfFaceName)) return raster->standIn;
    if (lf.lfFaceName[0]) return lf.lfFaceName;
    BYTE family = lf.lfPitchAndFamily & 0xF0, pitch = lf.lfPitchAndFamily & 0x03;
    if (family == FF_MODERN || pitch == FIXED_PITCH) return "Courier New";
    if (family == FF_ROMAN) return "Times New Roman";
    return "Arial";
}

LoadedFace* loadFace(const LOGFONT& lf) {
    static std::map<std::string, LoadedFace> faces;
    static std::map<std::string, std::string> matches; // request -> file key
    int weight = lf.lfWeight == 0 ? FW_NORMAL : int(lf.lfWeight);
    std::string request = requestedFamily(lf) + "|" + std::to_string(weight >= 600) + "|" + std::to_string(lf.lfItalic != 0);
    auto m = matches.find(request);
    if (m != matches.end()) return &faces[m->second];

    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(requestedFamily(lf).c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, lf.lfItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(configuration(), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(configuration(), pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    int index = 0;
    if (match) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternDestroy(match);
    }
    std::string key = file + "#" + std::to_string(index);
    matches[request] = key;
    LoadedFace& face = faces[key];
    if (!face.ft && !file.empty() && FT_New_Face(library(), file.c_str(), index, &face.ft) == 0 &&
        FT_New_Face(library(), file.c_str(), index, &face.measuring) == 0)
        face.cairo = cairo_ft_font_face_create_for_ft_face(face.ft, 0);
    return face.cairo ? &face : nullptr;
}

// The average character width Windows gives these faces, in font units: the advances of
// the lowercase letters and the space, each weighted by how often it occurs in text (the
// weights add up to 1000). The stand-in faces record an average over all their glyphs
// instead, which is far wider; 0 when a letter is missing.
double lowercaseAverageWidth(FT_Face face) {
    static const int weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                    56, 17, 4, 49, 56, 71, 31, 10, 18, 3, 18, 2, 166};
    long long sum = 0;
    for (int i = 0; i < 27; ++i) {
        FT_UInt glyph = FT_Get_Char_Index(face, i < 26 ? FT_ULong('a' + i) : FT_ULong(' '));
        FT_Fixed advance = 0;
        if (!glyph || FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) != 0 || advance <= 0) return 0;
        sum += advance * weights[i];
    }
    return sum / 1000.0;
}

struct CacheKey {
    LOGFONT lf;
    double sx, sy;
    bool operator<(const CacheKey& o) const {
        int c = memcmp(&lf, &o.lf, sizeof lf);
        if (c) return c < 0;
        if (sx != o.sx) return sx < o.sx;
        return sy < o.sy;
    }
};

// Largest em size realised; bigger requests are drawn at this size. It keeps a stray
// size read from a metafile from asking Cairo for glyph images of gigabytes.
constexpr double maxEmPixels = 2048;

} // namespace

std::shared_ptr<RealFont> realiseFont(const LOGFONT& request, double scaleX, double scaleY) {
    static std::map<CacheKey, std::shared_ptr<RealFont>> cache;
    static std::list<CacheKey> order;
    LOGFONT lf = request;
    lf.lfFaceName[LF_FACESIZE - 1] = 0;
    size_t n = strlen(lf.lfFaceName);
    memset(lf.lfFaceName + n, 0, LF_FACESIZE - n); // the cache key compares every byte
    CacheKey key{lf, scaleX, scaleY};
    auto hit = cache.find(key);
    if (hit != cache.end()) return hit->second;

    LoadedFace* loaded = loadFace(lf);
    if (!loaded) return nullptr;
    FT_Face ft = loaded->ft;
    double upem = ft->units_per_EM ? ft->units_per_EM : 2048;
    TT_OS2* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
    TT_HoriHeader* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(ft, FT_SFNT_HHEA));
    double winAscent = os2 ? os2->usWinAscent : ft->ascender;
    double winDescent = os2 ? os2->usWinDescent : -ft->descender;
    if (winAscent + winDescent <= 0) { winAscent = upem * 0.9; winDescent = upem * 0.2; }

    // A negative height is the em height, a positive one the cell height.
    const RasterFace* raster = rasterFace(lf.lfFaceName);
    const RasterSize* rasterCell = raster ? rasterSize(*raster, double(lf.lfHeight) * scaleY) : nullptr;
    double em;
    if (rasterCell) em = rasterCell->em();
    else if (lf.lfHeight < 0) em = -double(lf.lfHeight) * scaleY;
    else if (lf.lfHeight > 0) em = double(lf.lfHeight) * scaleY * upem / (winAscent + winDescent);
    else em = 16 * upem / (winAscent + winDescent);
    em = std::clamp(em, 1.0, maxEmPixels);
    double pixelsPerUnit = em / upem;

    auto f = std::make_shared<RealFont>();
    f->logFont = lf;
    f->family = ft->family_name ? ft->family_name : "";
    f->face = loaded->cairo;
    f->ascent = int(std::lround(winAscent * pixelsPerUnit));
    f->descent = int(std::lround(winDescent * pixelsPerUnit));
    f->internalLeading = std::max(0, f->height() - int(std::lround(em)));
    if (hhea) {
        double gap = hhea->Line_Gap - ((winAscent + winDescent) - (hhea->Ascender - hhea->Descender));
        f->externalLeading = std::max(0, int(std::lround(gap * pixelsPerUnit)));
    }
    if (rasterCell) {
        f->ascent = rasterCell->ascent;
        f->descent = rasterCell->cell - rasterCell->ascent;
        f->internalLeading = rasterCell->internalLeading;
        f->externalLeading = 0;
    }
    double avgUnits = lowercaseAverageWidth(loaded->measuring);
    if (avgUnits <= 0) avgUnits = os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : upem / 2;
    double widthRatio = 1;
    // The width is held to the same largest size: past it the rasteriser refuses the size
    // (the advances would be measured at the size set before) and Cairo loses the font it
    // failed to make.
    if (lf.lfWidth != 0)
        widthRatio = std::clamp(std::fabs(double(lf.lfWidth) * scaleX) / (avgUnits * pixelsPerUnit), 0.01,
                                std::min(100.0, maxEmPixels / em));
    f->aveCharWidth = int(std::lround(avgUnits * pixelsPerUnit * widthRatio));
    f->maxCharWidth = int(std::lround((ft->bbox.xMax - ft->bbox.xMin) * pixelsPerUnit * widthRatio));
    f->fixedPitch = FT_IS_FIXED_WIDTH(ft);
    f->underlinePosition = -ft->underline_position * pixelsPerUnit;
    f->underlineThickness = std::max(1.0, ft->underline_thickness * pixelsPerUnit);
    f->strikePosition = os2 ? -os2->yStrikeoutPosition * pixelsPerUnit : -em * 0.3;

    cairo_matrix_init_scale(&f->fontMatrix, em * widthRatio, em);
    // Each character's glyph and hinted whole-pixel advance, as GDI measures with integer
    // widths (sizes in 26.6 points at 72 dpi are pixels).
    FT_Face m = loaded->measuring;
    FT_Set_Char_Size(m, FT_F26Dot6(std::lround(em * widthRatio * 64)), FT_F26Dot6(std::lround(em * 64)), 72, 72);
    for (int c = 0; c < 256; ++c) {
        f->glyphs[c] = FT_Get_Char_Index(m, cp1252ToUnicode(uint8_t(c)));
        if (f->glyphs[c] == 0 && lf.lfCharSet == SYMBOL_CHARSET) f->glyphs[c] = FT_Get_Char_Index(m, 0xF000 + c);
        f->advances[c] = FT_Load_Glyph(m, FT_UInt(f->glyphs[c]), FT_LOAD_DEFAULT) == 0 ? int((m->glyph->advance.x + 32) >> 6) : 0;
    }

    if (cache.size() >= 64) {
        cache.erase(order.front());
        order.pop_front();
    }
    cache[key] = f;
    order.push_back(key);
    return f;
}

} // namespace gdi32
