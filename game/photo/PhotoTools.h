#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/media/Image.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/timing/Routine.h"
#include "game/core/EventLink.h"

namespace eng {
class Animator;
}
class Audiobackground;
class ScreenCaptureCamera;

// The photo booth on "ToolbarPhoto": cycling selectors for the special background (with its tap area,
// pony animation, companion props and music), the frame board and the filter, and the replay of a
// stored choice. Listens to the play-scene buttons' BackBtn ("camera" opens, "back" closes). Answers
// ChangeSpecial, Play_Idle and its own delayed calls; sends ChageState to the carousel switch and
// broadcasts Reset, SwitchShow and ResetAgain into the carousel props. Takes the photographs: the
// booth photograph (camera icon: flash, "aaaaa.jpg", preview) and the automatic one asked for by
// "TakePhotoAutoSave" (a numbered photograph with its look document, then "OldGoMenu" to "A_StaticObj").
class PhotoTools : public eng::Component {
    ENG_COMPONENT(PhotoTools)
  public:
    static void bindMessages(eng::MessageTable<PhotoTools>& t);

    void start() override;
    void update() override;
    void onDestroy() override;

    /// Opens ("camera") or closes ("back") the booth; anything else does nothing.
    void BoothHide(const std::string& names);
    /// Replays the stored background, frame and filter by stepping each ring from its first choice.
    void ChangeSpecial();
    /// Background n: 0 the scene's own, 1 circus, 2 steppe, 3 desert, 4 sport, 5 carousel.
    void HitBackground(int num);
    /// Frame n: 0 none, 1 … 4.
    void HitPhotoBooth(int num);
    /// Steps the filter ring once (the frame tint only while a frame is shown).
    void ChangeFilter();
    /// One step of each replay (repeating calls).
    void DoChangeBg();
    void DoChangePb();
    void DoChangeFilter();
    /// Pony animator triggers, each cleared again by its *_false call.
    void Play_Idle();
    void Special_Idle();
    void NerdMoth();
    void SetAnimFalse();
    void Play_Idle_false();
    void Special_Idle_false();
    void NerdMothFalse();
    /// Hides and shows the navigation, the tool row and the booth's icon row.
    void HideToolBar();
    void ShowToolBar();
    /// Press and release animations of an icon.
    void Bigger(eng::Object* gm);
    void Smaller(eng::Object* gm);
    /// Copies the carousel props into the scene, their ride hidden (delayed call after the start).
    void DelayLoad();
    /// The camera icon's accepted tap: starts the booth photograph.
    void CameraIconTapped();
    /// Hides the carousel switch and takes the booth photograph at the end of this frame.
    void ToTakePhoto();
    /// End of the booth photograph: the picture goes on picimg, the booth comes back.
    void PhotoOver();
    /// Hides the buttons and takes the automatic photograph at the end of this frame.
    void TakePhotoAutoSave();
    /// End of the automatic photograph: on to the menu.
    void TakePhotoAutoSaveOver();
    /// The white flash: up, then (on completion) down again.
    void PhotoFlareShow();
    void PhotoFlareHide();

    /// The name of the next automatic photograph in the data folder: the gallery photograph the pony
    /// came from when `loadgalleryneme` names one (it is overwritten; "photonumber" stays), otherwise
    /// the stored "photonumber" plus one (stored, and saved before anything is written) followed by
    /// `photonameadd` and ".jpg". Empty when the number could not be saved.
    std::string nextAutoPhotoName() const;
    /// Writes a photograph's JPEG into the data folder under name and then its look document beside
    /// it (the look document last, so that a look file always belongs to a complete photograph); false
    /// when the JPEG could not be written (the file layer logged it) and nothing else was written.
    bool writeAutoPhoto(const std::string& name, std::span<const std::uint8_t> jpeg);
    /// Encodes a picture read from the capture camera (RGBA, rows bottom first) at the photographs' quality.
    static std::vector<std::uint8_t> encodePhoto(const eng::Image& bottomUp);
    /// The JPEG quality of every photograph.
    static constexpr int kPhotoQuality = 75;

    eng::RaycastHit hit;
    std::uint32_t toollayer = 0;
    eng::Handle<eng::Object> firsthitgm;
    eng::Handle<eng::Object> lasthitgm;
    eng::Handle<eng::Object> background;
    std::array<eng::Handle<eng::Object>, 5> photoboothicon{};
    std::array<eng::Handle<eng::Object>, 4> photobooth{};
    std::array<eng::Handle<eng::Object>, 6> photobackground{};
    bool ishit = false;
    eng::Handle<eng::Object> bt_camera;
    eng::Handle<eng::Object> bt_home;
    eng::Handle<eng::Object> bt_water;
    eng::Handle<eng::Object> toolbar_nav;
    eng::Handle<eng::Object> toolbartool;
    bool isphoto = false;
    eng::Handle<eng::Object> photobgwhite;
    eng::Handle<eng::Object> special_carrousel;
    eng::Handle<eng::Object> special_zirkus;
    eng::Ref<eng::Texture> firstbg;
    std::array<eng::Handle<eng::Object>, 5> special_collider{};
    eng::Handle<eng::Object> pony;
    eng::Handle<eng::Animator> ponyanim;
    std::vector<eng::Handle<eng::Object>> frames;
    eng::Ref<eng::Material> filter1_mat;
    std::vector<eng::Handle<eng::Object>> frame_small;
    std::vector<eng::Ref<eng::Material>> frame_small_mat;
    eng::Handle<eng::Object> filter_cam;
    int filter_state = 0;
    std::string photonameadd = "pony";
    std::string photopath;
    eng::Handle<eng::Object> addlittle;
    eng::Handle<eng::Object> addlittle02;
    eng::Handle<eng::Object> addlittle03;
    eng::Handle<eng::Animator> addlittleani;
    eng::Handle<eng::Animator> kidrope;
    eng::Handle<eng::Object> theswitch;
    eng::Handle<eng::Object> audiogm;
    eng::Handle<Audiobackground> audiobg;
    std::string picpreview{"PicturePreview"};
    eng::Ref<eng::Material> picimg;
    eng::Ref<eng::Texture> tex;
    eng::Handle<eng::Object> phototools;
    int photonunmbers = 0;
    int tempbg = 1;
    int temppb = 1;
    int tempfilter = 1;
    int savebg = 0;
    int savepb = 0;
    int savefilter = 0;
    eng::Vec3 hitpoint{};
    eng::Handle<ScreenCaptureCamera> screenCaptureCamera;

  private:
    void press();
    void release();
    void tapArea(eng::Object& o);
    void acceptTap(const std::string& name);
    void showRide(bool on);
    void resetRide();
    void companionProps(int num);
    void propsOnClose();
    void setEffects(bool gray, bool glow, bool sepia);
    void moveBoard(int index, float y);
    void loadBoardPictures();
    void findMissingProps();
    eng::Routine SaveImage();
    eng::Routine TakePhotoAutoSave02();
    bool capture();
    void showCapturedPicture();
    void writeLookDocument(const std::string& photoPath);

    EventLink backBtn_;
    bool warnedNoCarousel_ = false;
    eng::Image picture_;             // the latest capture (RGBA, rows bottom first)
    std::vector<std::uint8_t> jpeg_; // the latest capture as a JPEG
};
