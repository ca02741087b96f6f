#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "Engine/Core/Ref.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Text/FaceAtlas.h"
#include "Engine/Text/TextLayout.h"

namespace Engine {

// What data may reach:
//   path       the TrueType file under Resources/
//   boldPath   the bold face's file; left out, bold is the regular face thickened
void Font::Describe(Type<Font>& type) {
    type.Field("path", &Font::path).Field("boldPath", &Font::boldPath);
}

struct Font::Faces {
    std::shared_ptr<const std::string> regular;  // the file's bytes; null when it cannot be read
    std::shared_ptr<const std::string> bold;     // null: the regular face thickened
    std::map<std::pair<int, bool>, std::unique_ptr<FaceAtlas>> atlases;
};

namespace {

constexpr const char* kEngineFace = "Fonts/Default";
constexpr int kLargestPixelSize = 256;  // larger text scales these glyphs up

/// The bytes of a font file under Resources/; throws with the reason when they are no face.
std::shared_ptr<const std::string> ReadFace(const std::string& file) {
    if (file.empty()) throw std::runtime_error("no file is named");
    const std::filesystem::path resources =
        Runtime::Exists() ? Runtime::Current().GetOptions().resources : std::filesystem::path("Resources");
    std::ifstream in(resources / file, std::ios::binary);
    if (!in) throw std::runtime_error("no such file");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto face = std::make_shared<const std::string>(bytes.str());
    if (std::string why = FaceAtlas::CheckFace(*face); !why.empty()) throw std::runtime_error(why);
    return face;
}

}  // namespace

void Font::Validated() {
    if (!_faces) ReadFaces();
}

void Font::ReadFaces() {
    _faces = std::make_shared<Faces>();
    const bool engineFace = Path() == kEngineFace;
    try {
        _faces->regular = ReadFace(path);
    } catch (const std::exception& e) {
        Log::Error("cannot read the font Resources/" + path + ": " + e.what() +
                       (engineFace ? "; text shows as empty boxes" : "; text uses the engine's own face"),
                   Path());
        return;
    }
    if (boldPath.empty()) return;
    try {
        _faces->bold = ReadFace(boldPath);
    } catch (const std::exception& e) {
        Log::Error("cannot read the bold font Resources/" + boldPath + ": " + e.what() +
                       "; bold text is the regular face thickened",
                   Path());
    }
}

GlyphAtlas& Font::Atlas(int pixelSize, bool bold) {
    if (!_faces) ReadFaces();
    if (!_faces->regular) {
        Font& fallback = Default();
        if (&fallback != this) return fallback.Atlas(pixelSize, bold);
    }
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    std::unique_ptr<FaceAtlas>& atlas = _faces->atlases[{pixelSize, bold}];
    if (!atlas) {
        const bool ownBold = bold && _faces->bold;
        atlas = std::make_unique<FaceAtlas>(ownBold ? _faces->bold : _faces->regular, pixelSize,
                                            bold && !ownBold);
    }
    return *atlas;
}

Font& Font::Default() {
    static Ref<Font> face;  // empty again once the run that read it has ended
    if (Font* known = face.Get()) return *known;
    if (!Runtime::Exists()) {
        static Font boxes;  // for text laid out with no engine running
        if (!boxes._faces) boxes._faces = std::make_shared<Faces>();
        return boxes;
    }
    AssetDatabase& assets = Runtime::Current().Assets();
    try {
        face = &assets.Load<Font>(kEngineFace);
    } catch (const std::exception& e) {
        Log::Error(std::string("cannot read the engine's own face $") + kEngineFace +
                   "; text shows as empty boxes: " + e.what());
        auto boxes = std::make_unique<Font>();
        boxes->_faces = std::make_shared<Faces>();
        face = &static_cast<Font&>(assets.Add(std::move(boxes), "Engine/FontOfBoxes"));
    }
    return *face;
}

}  // namespace Engine
