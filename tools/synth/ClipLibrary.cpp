/*
 * Collects the clip recipes and the names that refer to them, then checks that the two agree.
 * Clips and bindings go into separate lists joined only by clip id, and nothing is checked on
 * entry. Bindings may therefore be made before their clips, and problems() is meaningful once both
 * lists are filled.
 */
#include "tools/synth/ClipLibrary.h"

#include <set>

#include "tools/synth/recipes/Recipes.h"

namespace synth {

ClipLibrary ClipLibrary::standard() {
    ClipLibrary library;
    addToolChoiceSounds(library);
    addToolWorkSounds(library);
    addHairAndColourSounds(library);
    addShowerAndDryerSounds(library);
    addBackgroundMusic(library);
    addMenuMusic(library);
    addSparkleSound(library);
    addPonyVoices(library);
    addLogoJingle(library);
    addGallerySounds(library);
    return library;
}

ClipSpec& ClipLibrary::add(ClipSpec spec) {
    clips_.push_back(std::move(spec));
    // The reference points into the vector, so it must not be used after another add(), which may
    // move the clips.
    return clips_.back();
}

void ClipLibrary::bindResource(const std::string& path, const std::string& clipId) {
    bindings_.push_back(Binding{"resources", "", path, clipId});
}

void ClipLibrary::bindField(const std::string& component, const std::string& field, const std::string& clipId) {
    bindings_.push_back(Binding{"fields", component, field, clipId});
}

void ClipLibrary::bindKey(const std::string& component, const std::string& key, const std::string& clipId) {
    bindings_.push_back(Binding{"keys", component, key, clipId});
}

// Scans in insertion order, so the first of two clips with the same id wins. The pointer has the
// same lifetime limit as the reference from add().
const ClipSpec* ClipLibrary::find(const std::string& id) const {
    for (const ClipSpec& c : clips_) {
        if (c.id == id) {
            return &c;
        }
    }
    return nullptr;
}

std::vector<std::string> ClipLibrary::problems() const {
    std::vector<std::string> out;
    std::set<std::string> ids;
    for (const ClipSpec& c : clips_) {
        if (!ids.insert(c.id).second) {
            out.push_back("duplicate clip id " + c.id);
        }
        if (!c.render) {
            out.push_back("clip " + c.id + " has no recipe");
        }
    }
    std::set<std::string> names;
    for (const Binding& b : bindings_) {
        if (ids.count(b.clipId) == 0) {
            out.push_back(b.section + " " + b.component + " " + b.name + " names unknown clip " + b.clipId);
        }
        // Section and component are part of the key, so one field name may be bound under two
        // components without a report.
        if (!names.insert(b.section + "/" + b.component + "/" + b.name).second) {
            out.push_back("name bound twice: " + b.section + " " + b.component + " " + b.name);
        }
    }
    return out;
}

} // namespace synth
