// The exit dialogs as the app registers them, with the game's own question pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/Content.h"
#include "content/art/ArtLibrary.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/storage/Resources.h"
#include "game/flow/ExitNames.h"
#include "game/flow/Exit_Screen.h"
#include "game/flow/MenuPlayLang.h"

namespace {

// Registers the real content in a fresh world and loads an empty scene, so a dialog made by a test
// has a scene to live in and no other objects around it. The resources and the log setting are
// shared by the whole process and outlive the world, which is why TearDown puts both back.
class ExitDialogContent : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogToStderr(false);
        registerContent(world);
        world.registerScene("empty", [] {});
        world.loadScene("empty");
    }
    void TearDown() override {
        eng::Resources::clear();
        eng::setLogToStderr(true);
    }

    eng::World world;
};

// Reads the picture's SVG text from the source tree. A file that cannot be opened gives an empty
// string, which the caller has to check for.
std::string exitQuestionSource(const std::string& code) {
    std::ifstream in(std::filesystem::path(MS_SOURCE_DIR) / "assets/art/Exit" / ("ExitText_" + code + ".svg"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// True when the UTF-8 text holds a code point in [lo, hi].
bool holdsScript(const std::string& text, char32_t lo, char32_t hi) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length of the sequence. This relies on i standing at the start
        // of a character, which the step at the end of the loop keeps true for valid UTF-8.
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte, and each following byte adds six more.
        // For E3 81 82, n is 3 and the value goes 3, C1, 3042, which lies in the kana range 3040
        // to 30FF.
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        // The second condition keeps a sequence cut off at the end of the text from being read
        // past it.
        for (int k = 1; k < n && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (cp >= lo && cp <= hi)
            return true;
        i += static_cast<std::size_t>(n);
    }
    return false;
}

// One language's expected font and script; both ends of the range count as inside.
struct ExitScriptCase {
    const char* code;
    const char* font;
    char32_t lo, hi; // a block of the script the question must be written in
};

} // namespace

TEST_F(ExitDialogContent, EveryLanguageCodeHasADialogShowingItsOwnQuestion) {
    for (const auto& [language, code] : MenuPlayLanguage::languageTable()) {
        SCOPED_TRACE(language);
        const std::string path = std::string(exitnames::ExitPrefix) + code;
        ASSERT_TRUE(eng::Resources::templateExists(path));
        EXPECT_TRUE(ms::content::hasArt("Exit/ExitText_" + code));
        eng::Object* dialog = eng::Resources::instantiate(path);
        ASSERT_NE(dialog, nullptr);
        Exit_Screen* screen = dialog->getComponent<Exit_Screen>();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->exitText.get(), nullptr);
        // The references must lead to parts of this very copy, not to the template or another
        // dialog.
        EXPECT_TRUE(screen->exitText->object().isChildOf(*dialog));
        EXPECT_TRUE(screen->OkBtn_Active->object().isChildOf(*dialog));
        for (eng::Object* bg : {screen->ipadExitBG.get(), screen->iphone4ExitBG.get(), screen->iphone6ExitBG.get()}) {
            ASSERT_NE(bg, nullptr);
            EXPECT_TRUE(bg->isChildOf(*dialog));
            EXPECT_EQ(bg->childCount(), 1) << "its close mark";
        }
        // Removed before the next language, so the dialogs do not pile up in the scene.
        eng::Object::destroy(dialog);
    }
}

TEST_F(ExitDialogContent, QuestionsAreWrittenInTheirOwnScriptAndFont) {
    // Each range is chosen to tell the script apart: kana for Japanese, because it shares its
    // ideographs with Chinese, and letters beyond ASCII for German and Turkish. The two Chinese
    // cases have the same range, so there the font name makes the difference.
    const ExitScriptCase cases[] = {
        {"en", "DejaVu Sans", U'a', U'z'},
        {"de", "DejaVu Sans", U'\u00C0', U'\u00FF'},
        {"ru", "DejaVu Sans", U'\u0400', U'\u04FF'},
        {"jp", "Noto Sans CJK JP", U'\u3040', U'\u30FF'},
        {"ko", "Noto Sans CJK KR", U'\uAC00', U'\uD7AF'},
        {"zh", "Noto Sans CJK SC", U'\u4E00', U'\u9FFF'},
        {"zh_tw", "Noto Sans CJK TC", U'\u4E00', U'\u9FFF'},
        {"thai", "Garuda", U'\u0E00', U'\u0E7F'},
        {"tr", "DejaVu Sans", U'\u011E', U'\u015F'},
    };
    const std::string english = exitQuestionSource("en");
    for (const ExitScriptCase& c : cases) {
        SCOPED_TRACE(c.code);
        const std::string svg = exitQuestionSource(c.code);
        ASSERT_FALSE(svg.empty());
        EXPECT_NE(svg.find(std::string("font-family=\"") + c.font + "\""), std::string::npos);
        EXPECT_TRUE(holdsScript(svg, c.lo, c.hi));
        // English is left out, as it would be compared with itself.
        if (std::string(c.code) != "en") {
            EXPECT_NE(svg, english);
        }
    }
}
