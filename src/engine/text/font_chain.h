// FontChain: the fonts text is drawn with, first the primary face and then fallbacks for the
// scripts it lacks (Chinese/Japanese/Korean, symbols, emoji), with the faces that draw
// Arabic, Hebrew and Devanagari best tried first for those.
// A fallback is opened the first time a character needs it, so an English run opens one face
// per weight. Faces without a bold file are emboldened when drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/font_source.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_face_t;
struct hb_font_t;

namespace engine::text {

struct Face {
    std::string path;
    FT_FaceRec_* ft = nullptr;
    hb_font_t* hb = nullptr;  // unscaled: positions come out in font units
    int unitsPerEm = 1000;
    float ascent = 0.8f, descent = 0.2f, lineGap = 0;  // fractions of the em
    bool emboldened = false;                           // bold drawn from the regular face
    bool color = false;                                // colour bitmaps (emoji) at one size
};

class FontChain {
public:
    FontChain();
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    // A font file to use before the built-in chain (a player's choice); logged if unusable.
    void SetPrimary(const std::string& path);
    // Which face of a font collection (the CJK fonts) to use: the language's glyph forms.
    void SetCollectionFace(int index);
    // Folders searched for the chain's files, first match wins (the system's font folders
    // by default).
    void SetSearchDirs(std::vector<std::string> dirs);

    // The face that draws `c` in the weight, opening fallbacks as needed; the primary face
    // when none does, or -1 when there is no font at all.
    int FaceFor(char32_t c, bool bold);
    // The face an index names; valid while the chain lives.
    const Face& Get(int index) const { return *slots[static_cast<size_t>(index)].face; }
    // True when `index` names a usable face (used by callers holding an older index).
    bool Has(int index) const {
        return index >= 0 && static_cast<size_t>(index) < slots.size() &&
               slots[static_cast<size_t>(index)].face;
    }
    // True when the face has a glyph for `c`.
    bool Covers(int index, char32_t c) const;
    // Counts the fonts that arrived from the source: a text drawn before the last arrival
    // may have drawn boxes where the font now has glyphs.
    uint64_t Arrivals() const { return *arrivals; }
    void SetSource(std::unique_ptr<FontSource> s) { source = std::move(s); }
    // The files opened so far, in the order they were opened.
    const std::vector<std::string>& Opened() const { return opened; }

    static constexpr int kEntries = 9;      // faces of the chain, each in two weights
    static constexpr int kPlayerEntry = 3;  // the player's own file, before the built-in one

private:
    struct Closer {
        void operator()(Face* f) const;
    };
    struct Slot {
        std::unique_ptr<Face, Closer> face;
        bool tried = false;
    };
    Face* Open(int entry, bool bold);
    // The path of a chain file: installed, or from the source (then a file of its own, face
    // 0); empty while it is pending or when it cannot be had.
    std::string Locate(const char* file, int& faceIndex, bool& pending);

    FT_LibraryRec_* library = nullptr;
    std::string primaryPath;
    int collectionFace = 0;
    std::vector<std::string> dirs;
    std::vector<Slot> slots;  // entry * 2 + bold
    std::vector<std::string> opened;
    std::unique_ptr<FontSource> source = PlatformFontSource();
    std::shared_ptr<uint64_t> arrivals = std::make_shared<uint64_t>(0);
};

}  // namespace engine::text
