#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/storage/TextAsset.h"
#include "game/persistence/LookDocument.h"

// Writes the pony's whole look as a look document beside a photograph (GetPathSave) and applies one
// back: from a look file (SetInfo, booth settings included) or from the scene's packaged default look
// (SetInfoDefault). When it starts it finds the parts of the pony and decides from `autoloadname`
// which look, if any, to apply 0.25 s later. Answers the delayed calls SetInfo, SetInfoDefault and
// SetAudioTrue and "GetPathSave" (the photograph's path); sends the colour setters to "ActionScripts",
// "ChangeC"/"ChangeS"/"ChangeP" to recreated stickers and "UI_GoSpecial" to "A_StaticObj".
class AutoSave : public eng::Component {
    ENG_COMPONENT(AutoSave)
  public:
    static void bindMessages(eng::MessageTable<AutoSave>& t);

    /// Delay between the scene's start and the restore.
    static constexpr float kRestoreDelay = 0.25f;
    /// Most stickers one document recreates; more would only slow the scene down.
    static constexpr std::size_t kMaxStickers = 300;
    /// Most foam blobs one document recreates.
    static constexpr std::size_t kMaxFoam = 600;

    void start() override;

    /// Writes the look document of the scene for the photograph at thepath (absolute, or relative to
    /// the data folder) to the same name with ".txt" for the final ".jpg"; false (logged) when the path
    /// is no photograph name or the file could not be written.
    bool GetPathSave(const std::string& thepath);
    /// Applies the look file `filepath`, booth settings included.
    void SetInfo();
    /// Applies the packaged default look, without the booth settings.
    void SetInfoDefault();
    /// The quiet restore time is over.
    void SetAudioTrue();

    /// The scene's look as it is now.
    look::LookDocument collect() const;
    /// Applies a document (the booth record only when withBooth).
    void apply(const look::LookDocument& doc, bool withBooth);
    /// Reads and applies a document's text; false (logged) when it is no look document.
    bool applyText(std::string_view text, bool withBooth, std::string_view origin);
    /// Finds the strands, patches, slots, hair groups and pony parts (done when the component starts).
    void findParts();

    std::vector<eng::Handle<eng::Object>> gm;
    std::string filepath;
    eng::Handle<eng::Object> body, bodywhite, fhoof, bhoof;
    eng::Handle<eng::Object> spots1, spots2, spots3, spots4, spots5, spots6, spots7, spots8, spots9;
    eng::Handle<eng::Object> actionscript;
    std::vector<eng::Handle<eng::Object>> dirtbodys;
    std::vector<eng::Handle<eng::Object>> legtapes;
    std::vector<eng::Handle<eng::Object>> hairparent;
    std::array<eng::Handle<const eng::Object>, 6> sticker_e{};
    std::array<eng::Handle<const eng::Object>, 9> sticker_f{};
    std::array<eng::Handle<const eng::Object>, 4> shampoos{};
    eng::Handle<eng::Object> thelegff, thelegbf;
    eng::Ref<eng::TextAsset> defaulttext;
    eng::Handle<eng::Object> thetoolbarphoto;

    /// The colour objects in the order of the document's colour members.
    std::array<const eng::Handle<eng::Object>*, look::kColourCount> colourParts() const;

  private:
    void decideRestore();
    void applyColours(const look::LookDocument& doc);
    void applyAccessories(const look::LookDocument& doc);
    void applyStickers(const std::vector<look::StickerRecord>& records);
    void applyFoam(const std::vector<look::FoamRecord>& records);
    void applyHairDirt(const std::vector<std::string>& names);
    void applyBodyDirt(const std::vector<look::BodyDirtRecord>& records);
    void applyLegTapes(const std::vector<look::LegTapeRecord>& records);
    void applyHairGroups(const std::vector<look::HairGroupRecord>& records);
    void applyBooth(const look::BoothRecord& booth);
};
