/*
 * Builds the game's sound lookup from a JSON manifest and hands it to eng::Resources as loaders
 * and templates. Start-up finds the manifest, registers a decoding loader per listed file, then
 * aliases for resource paths, and keeps the field and key names in one process-wide Library that
 * the lookup functions read. Audio is decoded when a clip is loaded, not while registering. Sound
 * objects carry just a path: a copy loads its clip as it awakes and passes it to its audio source.
 * The name lookups give empty results until a manifest has been registered.
 */
#include "content/SoundAssets.h"

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/storage/Resources.h"

namespace ms::content {

namespace {

namespace fs = std::filesystem;

constexpr float kFull = 1.0f;
constexpr float kSilent = 0.0f;        // fades in from nothing
constexpr float kCuttingVolume = 0.8f; // the razor's cutting level
constexpr float kDryerVolume = 0.8f;   // the dryer's level, matching its loop

using NameMap = std::map<std::string, std::string, std::less<>>;  // name -> clip path
using ComponentMap = std::map<std::string, NameMap, std::less<>>; // component -> names

// Two tables of the same shape, component to name to clip path. They stay apart because a
// component's clip fields and its lookup keys are separate name spaces in the manifest.
struct Library {
    ComponentMap fields;
    ComponentMap keys;
};

// The function-local static is built on first use, so the tables exist whichever function asks
// first.
Library& library() {
    static Library l;
    return l;
}

// The clip's resource path: its file relative to the manifest, without extension.
std::string clipPath(const std::string& file) {
    // For example "audioloop/rain.ogg" becomes "audioloop/rain". Only the last extension goes, and
    // generic_string keeps forward slashes on all platforms so that paths compare equal as
    // strings.
    fs::path p(file);
    return (p.parent_path() / p.stem()).generic_string();
}

// Runs from the loader when the clip is asked for, so a file missing on disk is noticed here and
// not during registration. The extension is passed on with its dot.
eng::Ref<eng::AudioClip> decodeFile(const fs::path& file, const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        eng::logWarning("Sounds: cannot open " + file.string());
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return eng::decodeAudio(bytes, file.extension().string(), name);
}

// Malformed parts are skipped one by one: a component that is not an object, or an entry without a
// string "file", drops out while the rest is still read.
void readSection(const nlohmann::json& section, ComponentMap& out) {
    if (!section.is_object())
        return;
    for (const auto& [component, names] : section.items()) {
        if (!names.is_object())
            continue;
        for (const auto& [name, entry] : names.items())
            if (entry.is_object() && entry.contains("file") && entry["file"].is_string())
                out[component][name] = clipPath(entry["file"].get<std::string>());
    }
}

// The maps use std::less<>, so find takes the string_view directly without building a string. An
// unknown component and an unknown name both give an empty string.
std::string lookup(const ComponentMap& map, std::string_view component, std::string_view name) {
    auto c = map.find(component);
    if (c == map.end())
        return {};
    auto n = c->second.find(name);
    return n == c->second.end() ? std::string() : n->second;
}

// Gives the audio source of a fresh sound object its clip before the source's enable hook plays it.
// The template itself holds no clip, so a piece of music is freed once no copy plays it.
class SoundObjectClip : public eng::Component {
    ENG_COMPONENT(SoundObjectClip)
  public:
    std::string path;

    void awake() override {
        eng::AudioSource* s = object().getComponent<eng::AudioSource>();
        if (!s)
            return;
        eng::Ref<eng::AudioClip> clip = eng::Resources::load<eng::AudioClip>(path);
        if (!clip) {
            // Shared by all copies, so a path without a clip is reported once per run and not each
            // time its sound object is created.
            static std::set<std::string, std::less<>> reported;
            if (reported.insert(path).second)
                eng::logWarning("Sounds: no clip for \"" + path + "\"; it plays nothing");
            return;
        }
        s->setClip(std::move(clip));
    }
};

} // namespace

// The paths are views of string literals, so copies of an entry stay valid for the whole run.
const std::vector<SoundObjectSettings>& soundObjectSettings() {
    static const std::vector<SoundObjectSettings> table = {
        {"audiousingtools/6e_SCISSORsnip5", kFull, false},
        {"audiousingtools/7a_SHAVERloopRUNNING", kFull, true},
        {"audiousingtools/7b_SHAVERloopCUTTING", kCuttingVolume, true},
        {"audiousingtools/8_HAIRgrow", kFull, false},
        {"audiousingtools/9_CURLINGhair", kFull, false},
        {"audiousingtools/10_STRAIGHTENINGhair", kFull, false},
        {"audiousingtools/11_Braiding", kFull, false},
        {"audiousingtools/12_RUBBERcaps", kFull, false},
        {"audiousingtools/13_BODYcolourSpray", kFull, false},
        {"audiousingtools/14_HAIRcolourSpray", kFull, true},
        {"audiousingtools/16_HOOFpaint", kFull, false},
        {"audioloop/00_SHOWERING-intro", kFull, false},
        {"audioloop/00_SHOWERINGloop_5secs", kSilent, true},
        {"audioloop/00_SHOWERING-outro", kFull, false},
        {"audioloop/4b_HAIRDRYER_LOOPin-yes", kDryerVolume, false},
        {"audioloop/4b_HAIRDRYER_5secLOOPED", kSilent, true},
        {"audioloop/4b_HAIRDRYER_LOOPout-yes", kDryerVolume, false},
        {"audiobackground/CIRCUS_SniffinCarouselGlue_55seconds", kSilent, true},
        {"audiobackground/STEPPES_NaughtySteppe_34seconds", kSilent, true},
        {"audiobackground/DESERT_PonySaloonBrawl_59seconds", kSilent, true},
        {"audiobackground/SPORT_PonyLegWaxing_58seconds", kSilent, true},
        {"audiobackground/CAROUSEL_CarouselGlueORGAN_55seconds", kSilent, true},
    };
    return table;
}

fs::path findSoundManifest() {
    // The error_code overload makes an unreadable root count as "no file here" instead of
    // throwing. The first root with a manifest wins.
    std::error_code ec;
    for (const fs::path& root : eng::Resources::assetRoots()) {
        fs::path candidate = root / "sounds" / "manifest.json";
        if (fs::is_regular_file(candidate, ec))
            return candidate;
    }
    return {};
}

bool registerSoundClips(const fs::path& manifest) {
    std::ifstream in(manifest, std::ios::binary);
    if (!in) {
        eng::logWarning("Sounds: cannot read the sound library manifest " + manifest.string());
        return false;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // catches.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("files") || !doc["files"].is_object()) {
        eng::logWarning("Sounds: " + manifest.string() + " is not a sound library manifest");
        return false;
    }
    const fs::path folder = manifest.parent_path();
    for (const auto& [file, info] : doc["files"].items()) {
        const std::string path = clipPath(file);
        // The lambda owns copies of both paths because it runs long after this loop and the parsed
        // document are gone.
        eng::Resources::addLoader<eng::AudioClip>(path,
                                                  [full = folder / file, path] { return decodeFile(full, path); });
    }
    if (doc.contains("resources") && doc["resources"].is_object()) {
        for (const auto& [path, entry] : doc["resources"].items()) {
            if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string())
                continue;
            // An entry whose target equals its own path gets no alias, since such a loader would
            // ask Resources for the very path it is loading.
            const std::string target = clipPath(entry["file"].get<std::string>());
            // A resource path naming another file shares that file's clip.
            if (target != path)
                eng::Resources::addLoader<eng::AudioClip>(
                    path, [target] { return eng::Resources::load<eng::AudioClip>(target); });
        }
    }
    // The old names are dropped only after the manifest has passed its checks, so a failed call
    // leaves the earlier tables as they were.
    Library& lib = library();
    lib = Library{};
    if (doc.contains("fields"))
        readSection(doc["fields"], lib.fields);
    if (doc.contains("keys"))
        readSection(doc["keys"], lib.keys);
    return true;
}

void registerSoundObjects() {
    for (const SoundObjectSettings& entry : soundObjectSettings()) {
        // The entry is captured by value. SoundObjectClip finds the audio source through
        // getComponent when it awakes, so both components belong on the same object.
        eng::Resources::addTemplate(entry.path, [entry](eng::Object& root) {
            root.addComponent<SoundObjectClip>().path = std::string(entry.path);
            auto& source = root.addComponent<eng::AudioSource>();
            source.setVolume(entry.volume);
            source.setLoop(entry.loop);
            source.setPlayOnAwake(true);
        });
    }
}

std::string soundFieldPath(std::string_view component, std::string_view field) {
    return lookup(library().fields, component, field);
}

// An unnamed field ends here with null, so Resources is not asked for an empty path.
eng::Ref<eng::AudioClip> soundFieldClip(std::string_view component, std::string_view field) {
    const std::string path = soundFieldPath(component, field);
    return path.empty() ? nullptr : eng::Resources::load<eng::AudioClip>(path);
}

std::string soundKeyPath(std::string_view component, std::string_view key) {
    return lookup(library().keys, component, key);
}

} // namespace ms::content

void registerSoundAssets() {
    using namespace ms::content;
    // The result of registerSoundClips can be ignored because it logs its own failure, and the
    // templates are registered in either case.
    const std::filesystem::path manifest = findSoundManifest();
    if (manifest.empty())
        eng::logWarning(
            "Sounds: no sound library (sounds/manifest.json) under the asset roots; the game plays silently");
    else
        registerSoundClips(manifest);
    registerSoundObjects();
}
