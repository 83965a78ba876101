// The font lookup in the browser: no font configuration there, the page preloads the game's two faces into
// /fonts, and a request for the bold face gets the bold file, any other the regular one. Under node (the
// tests) the machine's own copies of the same faces are used.
#pragma once

#include <cstring>
#include <string>
#include <unistd.h>

using FcChar8 = unsigned char;
using FcBool = int;
enum FcResult
{
    FcResultMatch,
    FcResultNoMatch
};
enum FcMatchKind
{
    FcMatchPattern
};
struct FcPattern
{
    std::string file;
};
#define FC_FILE "file"

inline FcBool FcInit()
{
    return 1;
}
inline FcPattern* FcNameParse(const FcChar8* name)
{
    const bool bold = std::strstr(reinterpret_cast<const char*>(name), ":bold") != nullptr;
    const std::string face = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    const std::string preloaded = "/fonts/" + face;
    if (access(preloaded.c_str(), R_OK) == 0)
        return new FcPattern{preloaded};
    return new FcPattern{"/usr/share/fonts/truetype/dejavu/" + face};
}
inline FcBool FcConfigSubstitute(void*, FcPattern*, FcMatchKind)
{
    return 1;
}
inline void FcDefaultSubstitute(FcPattern*) {}
inline FcPattern* FcFontMatch(void*, FcPattern* pattern, FcResult* result)
{
    *result = FcResultMatch;
    return new FcPattern{pattern->file};
}
inline FcResult FcPatternGetString(FcPattern* pattern, const char*, int, FcChar8** value)
{
    *value = reinterpret_cast<FcChar8*>(pattern->file.data());
    return FcResultMatch;
}
inline void FcPatternDestroy(FcPattern* pattern)
{
    delete pattern;
}
