// The chain is a table: each entry names its files and the blocks it is opened for, so a
// character outside those blocks never opens it.
#include "engine/text/font_chain.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <array>
#include <filesystem>
#include <span>

#include "engine/debug.h"
#include "engine/shown.h"

namespace engine::text {
namespace {

struct Block {
    char32_t first, last;
};

constexpr std::array kArabic = {Block{0x0600, 0x08FF}, Block{0xFB50, 0xFDFF},
                                Block{0xFE70, 0xFEFF}};
constexpr std::array kHebrew = {Block{0x0590, 0x05FF}, Block{0xFB1D, 0xFB4F}};
constexpr std::array kDevanagari = {Block{0x0900, 0x097F}, Block{0x1CD0, 0x1CFF},
                                    Block{0xA8E0, 0xA8FF}, Block{0x20B9, 0x20B9}};
constexpr std::array kSymbols = {Block{0x2000, 0x2BFF}, Block{0x1F000, 0x1FBFF}};
constexpr std::array kEmoji = {Block{0x2300, 0x23FF}, Block{0x2600, 0x27BF}, Block{0x2B00, 0x2BFF},
                               Block{0x1F000, 0x1FAFF}};
constexpr std::array kEverything = {Block{0x0000, 0x10FFFF}};

enum class Role {
    Primary,   // tried for every character
    Script,    // tried before the primary for its blocks: it draws its script better
    Fallback,  // tried after the primary, for its blocks
};

struct Entry {
    const char* regular;  // file name; empty: the player's own file
    const char* bold;     // none: emboldened from the regular face
    std::span<const Block> blocks;
    Role role;
    bool collection;  // a font collection: the face is picked by the language
};

// The first face that has a character draws it. Noto Sans CJK is the chain's last resort: it
// has the Han, kana and Hangul blocks and much else none of the others has. Monochrome Symbola
// comes before the colour emoji so that emoji take the text's colour like the words around
// them; the colour face fills in the emoji Symbola lacks.
const std::array<Entry, FontChain::kEntries> kChain = {{
    {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf", kArabic, Role::Script, false},
    {"NotoSansHebrew-Regular.ttf", "NotoSansHebrew-Bold.ttf", kHebrew, Role::Script, false},
    {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf", kDevanagari, Role::Script,
     false},
    {"", nullptr, kEverything, Role::Primary, false},
    {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", kEverything, Role::Primary, false},
    {"NotoSansSymbols2-Regular.ttf", nullptr, kSymbols, Role::Fallback, false},
    {"Symbola_hint.ttf", nullptr, kEmoji, Role::Fallback, false},
    {"NotoColorEmoji.ttf", nullptr, kEmoji, Role::Fallback, false},
    {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", kEverything, Role::Fallback, true},
}};

bool InBlocks(std::span<const Block> blocks, char32_t c) {
    for (const Block& b : blocks) {
        if (c >= b.first && c <= b.last) {
            return true;
        }
    }
    return false;
}

}  // namespace

void FontChain::Closer::operator()(Face* f) const {
    if (f->hb) {
        hb_font_destroy(f->hb);
    }
    if (f->ft) {
        FT_Done_Face(f->ft);
    }
    delete f;
}

FontChain::FontChain()
    : dirs{"/usr/share/fonts/truetype/dejavu/",
           "/usr/share/fonts/truetype/noto/",
           "/usr/share/fonts/opentype/noto/",
           "/usr/share/fonts/truetype/ancient-scripts/",
           "/usr/share/fonts/dejavu/",
           "/usr/share/fonts/TTF/",
           "/usr/local/share/fonts/"},
      slots(static_cast<size_t>(kEntries) * 2) {}

FontChain::~FontChain() {
    slots.clear();  // faces before the library they belong to
    if (library) {
        FT_Done_FreeType(library);
    }
}

void FontChain::SetPrimary(const std::string& path) {
    std::error_code ec;
    if (!path.empty() && !std::filesystem::is_regular_file(path, ec)) {
        Debug::LogWarning("Text:: font " + path + " cannot be opened; using DejaVu Sans");
        primaryPath.clear();
    } else {
        primaryPath = path;
    }
    const size_t entry = static_cast<size_t>(kPlayerEntry);
    slots[entry * 2] = {};
    slots[entry * 2 + 1] = {};
}

void FontChain::SetCollectionFace(int index) {
    if (index == collectionFace) {
        return;
    }
    collectionFace = index;
    for (size_t entry = 0; entry < kChain.size(); ++entry) {
        if (kChain[entry].collection) {
            slots[entry * 2] = {};
            slots[entry * 2 + 1] = {};
        }
    }
}

void FontChain::SetSearchDirs(std::vector<std::string> d) {
    dirs = std::move(d);
}

Face* FontChain::Open(int entry, bool bold) {
    Slot& slot = slots[static_cast<size_t>(entry * 2 + (bold ? 1 : 0))];
    if (slot.tried) {
        return slot.face.get();
    }
    slot.tried = true;
    const Entry& spec = kChain[static_cast<size_t>(entry)];
    if (entry == kPlayerEntry && primaryPath.empty()) {
        return nullptr;
    }
    if (!library && FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        Debug::LogError("Text:: the font library cannot start; text is not drawn");
        return nullptr;
    }
    int faceIndex = spec.collection ? collectionFace : 0;
    bool pending = false;
    bool emboldened = bold && !spec.bold;
    std::string path = entry == kPlayerEntry ? primaryPath
                                             : Locate(bold && spec.bold ? spec.bold : spec.regular,
                                                      faceIndex, pending);
    if (path.empty() && !pending && bold && spec.bold) {
        // No bold file here: the regular face, emboldened.
        path = Locate(spec.regular, faceIndex, pending);
        emboldened = true;
    }
    if (pending) {
        slot.tried = false;  // on its way: asked again by the next text that needs it
        return nullptr;
    }
    if (path.empty()) {
        if (!bold) {
            Debug::LogWarning(std::string("Text:: font ") + spec.regular +
                              " not found; its characters fall back further");
        }
        return nullptr;
    }
    FT_Face ft = nullptr;
    if (FT_New_Face(library, path.c_str(), faceIndex, &ft) != 0) {
        Debug::LogWarning("Text:: font " + path + " cannot be opened");
        return nullptr;
    }
    std::unique_ptr<Face, Closer> face(new Face);
    face->path = path;
    face->ft = ft;
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    hb_blob_destroy(blob);
    face->hb = hb_font_create(hbFace);
    // Lengths from HarfBuzz's own reading of the font, so shaped advances and line metrics
    // share one unit (FreeType reports no real em for a bitmap-only face).
    const unsigned upem = hb_face_get_upem(hbFace);
    hb_face_destroy(hbFace);
    hb_ot_font_set_funcs(face->hb);
    face->unitsPerEm = upem > 0 ? static_cast<int>(upem) : 1000;
    const float em = static_cast<float>(face->unitsPerEm);
    hb_font_extents_t extents{};
    hb_font_get_h_extents(face->hb, &extents);
    face->ascent = static_cast<float>(extents.ascender) / em;
    face->descent = static_cast<float>(-extents.descender) / em;
    face->lineGap = std::max(0.0f, static_cast<float>(extents.line_gap) / em);
    face->emboldened = emboldened;
    face->color = FT_HAS_COLOR(ft) && FT_HAS_FIXED_SIZES(ft);
    opened.push_back(path);
    slot.face = std::move(face);
    return slot.face.get();
}

std::string FontChain::Locate(const char* file, int& faceIndex, bool& pending) {
    std::error_code ec;
    for (const std::string& dir : dirs) {
        if (std::filesystem::is_regular_file(dir + file, ec)) {
            return dir + file;
        }
    }
    if (!source) {
        return {};
    }
    std::weak_ptr<uint64_t> counter = arrivals;
    FetchedFont fetched = source->Fetch(file, faceIndex, [counter] {
        if (auto c = counter.lock()) {
            ++*c;
            MarkPictureChanged();
        }
    });
    pending = fetched.pending;
    if (!fetched.path.empty()) {
        faceIndex = 0;  // a fetched face is a file of its own
    }
    return fetched.path;
}

bool FontChain::Covers(int index, char32_t c) const {
    return Has(index) && FT_Get_Char_Index(Get(index).ft, c) != 0;
}

int FontChain::FaceFor(char32_t c, bool bold) {
    int fallback = -1;
    bool waiting = false;  // a face for the character is on its way
    for (const Role role : {Role::Script, Role::Primary, Role::Fallback}) {
        if (waiting && role == Role::Fallback) {
            return fallback;  // rather than fetch a last resort meanwhile
        }
        for (int entry = 0; entry < kEntries; ++entry) {
            const Entry& spec = kChain[static_cast<size_t>(entry)];
            if (spec.role != role || !InBlocks(spec.blocks, c)) {
                continue;
            }
            const int slot = entry * 2 + (bold ? 1 : 0);
            if (!Open(entry, bold)) {
                // On its way: the primary face may draw it meanwhile (DejaVu has basic
                // Arabic), but no later fallback is fetched before this one has arrived.
                waiting = waiting || !slots[static_cast<size_t>(slot)].tried;
                if (waiting && role == Role::Fallback) {
                    return fallback;
                }
                continue;
            }
            if (role == Role::Primary && fallback < 0) {
                fallback = slot;  // draws what nothing has (as its missing-glyph box)
            }
            if (Covers(slot, c)) {
                return slot;
            }
        }
    }
    return fallback;
}

}  // namespace engine::text
