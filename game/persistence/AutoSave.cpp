/*
 * Saves the pony's look as text and restores one shortly after the scene starts. The start finds
 * the scene objects, then reads the requested look from the static fields of Pub_FindName and
 * schedules the matching restore. Both kinds of restore meet in applyText, which parses the text
 * and passes the document on to apply. The isautoload flag is true from the decision until
 * SetAudioTrue runs.
 */
#include "game/persistence/AutoSave.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/core/Pub_FindName.h"
#include "game/core/SceneNames.h"
#include "game/persistence/LookFiles.h"
#include "game/persistence/LookText.h"
#include "game/persistence/PersistenceMessages.h"
#include "game/persistence/StrandLook.h"

namespace {

// The pony words that ask for the scene's default look, in the order they are compared.
constexpr std::string_view kDefaultLookWords[] = {"GIRLY", "HALFINGER", "KID", "NERD", "SPORTY"};
constexpr std::string_view kNothingToLoad = "no";

// An empty part name gives a null handle without a search; the colour of such a part is skipped
// when a look is applied.
eng::Handle<eng::Object> autoSavePart(const std::string& name) {
    return name.empty() ? eng::Handle<eng::Object>{} : eng::Handle<eng::Object>{eng::Object::find(name)};
}

std::vector<eng::Handle<eng::Object>> autoSaveTagged(std::string_view tag) {
    std::vector<eng::Handle<eng::Object>> out;
    for (eng::Object* o : eng::Object::findGameObjectsWithTag(tag))
        out.emplace_back(o);
    return out;
}

} // namespace

void AutoSave::bindMessages(eng::MessageTable<AutoSave>& t) {
    t.on(msg::SetInfo, &AutoSave::SetInfo);
    t.on(msg::SetInfoDefault, &AutoSave::SetInfoDefault);
    t.on(msg::SetAudioTrue, &AutoSave::SetAudioTrue);
    // The bool result is dropped here, so a sender of the message learns of a failed save only
    // from the log.
    t.onRaw(msg::GetPathSave,
            [](AutoSave& self, const eng::Value& v) { self.GetPathSave(eng::valueAs<std::string>(v)); });
}

void AutoSave::start() {
    findParts();
    decideRestore();
}

void AutoSave::findParts() {
    gm = look::findStrands();
    dirtbodys = autoSaveTagged(tags::dirt_collider_tag);
    legtapes = autoSaveTagged(tags::legtape_tag);
    hairparent = autoSaveTagged(tags::hairparent_tag);
    thetoolbarphoto = eng::Object::find(names::A_StaticObj);
    body = autoSavePart(Pub_FindName::body_body);
    bodywhite = autoSavePart(Pub_FindName::body_bodyWhite);
    fhoof = autoSavePart(Pub_FindName::frontHoof);
    bhoof = autoSavePart(Pub_FindName::backHoof);
    spots1 = autoSavePart(Pub_FindName::spot1);
    spots2 = autoSavePart(Pub_FindName::spot2);
    spots3 = autoSavePart(Pub_FindName::spot3);
    spots4 = autoSavePart(Pub_FindName::spot4);
    spots5 = autoSavePart(Pub_FindName::spot5);
    spots6 = autoSavePart(Pub_FindName::spot6);
    spots7 = autoSavePart(Pub_FindName::spot7);
    spots8 = autoSavePart(Pub_FindName::spot8);
    spots9 = autoSavePart(Pub_FindName::spot9);
    actionscript = eng::Object::find(names::ActionScripts);
    thelegff = autoSavePart(Pub_FindName::legff);
    thelegbf = autoSavePart(Pub_FindName::legbf);
}

// The position in this array is the colour's index in the document and in the setter table, from
// body at 0 to thelegbf at 14. The pointers refer to this component's own members and are valid
// only as long as it lives.
std::array<const eng::Handle<eng::Object>*, look::kColourCount> AutoSave::colourParts() const {
    return {&body,   &bodywhite, &fhoof,  &bhoof,  &spots1, &spots2,   &spots3,  &spots4,
            &spots5, &spots6,    &spots7, &spots8, &spots9, &thelegff, &thelegbf};
}

// Ends in one of three ways: nothing to load, the packaged default look, or the look file of a
// photograph. The request is used up by setting autoloadname back to "no", so a later start does
// not repeat it.
void AutoSave::decideRestore() {
    const std::string name = Pub_FindName::autoloadname;
    if (name == kNothingToLoad) {
        Pub_FindName::isautoload = false;
        Pub_FindName::loadgalleryneme = std::string(kNothingToLoad);
        return;
    }
    for (std::string_view word : kDefaultLookWords)
        if (name == word) {
            Pub_FindName::isautoload = true;
            invoke(msg::SetInfoDefault, kRestoreDelay);
            invoke(msg::SetAudioTrue, kRestoreDelay);
            Pub_FindName::autoloadname = std::string(kNothingToLoad);
            Pub_FindName::loadgalleryneme = std::string(kNothingToLoad);
            return;
        }
    // A photograph's name: it must name a file of the data folder.
    std::optional<std::string> lookName;
    // An unsafe name and a name with no look path both leave lookName empty, and both end below
    // without a restore.
    if (look::isSafeName(name, "AutoSave"))
        lookName = look::lookPathFor(name);
    Pub_FindName::autoloadname = std::string(kNothingToLoad);
    if (!lookName) {
        Pub_FindName::isautoload = false;
        Pub_FindName::loadgalleryneme = std::string(kNothingToLoad);
        return;
    }
    Pub_FindName::loadgalleryneme = name;
    Pub_FindName::isautoload = true;
    // The look path is relative here, so the data folder is put in front: "pony.jpg" leads to
    // "pony.txt" in that folder.
    filepath = eng::Files::persistentDataPath() + "/" + *lookName;
    invoke(msg::SetInfo, kRestoreDelay);
    invoke(msg::SetAudioTrue, kRestoreDelay);
}

bool AutoSave::GetPathSave(const std::string& thepath) {
    const std::optional<std::string> target = look::lookPathFor(thepath);
    // The path is checked before the scene is collected, so a bad one costs nothing and writes
    // nothing.
    if (!target)
        return false;
    const std::string text = look::writeLook(collect());
    if (!look::writeText(*target, text)) {
        eng::logWarning("AutoSave: the look file " + *target + " could not be written; the old one is kept");
        return false;
    }
    return true;
}

void AutoSave::SetInfo() {
    // A photograph without a look file is an ordinary case: it is logged as information and the
    // scene stays as it is.
    if (filepath.empty() || !eng::Files::exists(look::locationOf(filepath))) {
        eng::logInfo("no doc exist");
        return;
    }
    const std::optional<std::string> text = look::readJoinedLines(filepath, look::kMaxDocumentBytes);
    if (!text)
        return;
    applyText(*text, true, filepath);
}

void AutoSave::SetInfoDefault() {
    if (!defaulttext) {
        eng::logWarning("AutoSave: the scene has no default look");
        return;
    }
    applyText(defaulttext->text(), false, "the default look");
}

void AutoSave::SetAudioTrue() { Pub_FindName::isautoload = false; }

bool AutoSave::applyText(std::string_view text, bool withBooth, std::string_view origin) {
    // Parsing comes before any change, so a text that is rejected leaves the scene untouched.
    const std::optional<look::LookDocument> doc = look::readLook(text, origin);
    if (!doc)
        return false;
    apply(*doc, withBooth);
    return true;
}
