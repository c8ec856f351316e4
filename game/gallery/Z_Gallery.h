#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class AudioSource;
struct AsyncLoad;
} // namespace eng
class GetPhoto_AutoSave;

// The gallery wall's controller. On "SetStart" (from GetPhoto_AutoSave) it places the buttons and
// curtains for the screen class and lays out the frames on 15-slot wall sections: five decoration
// frames, then one per photograph. Then it answers the pointer: a tap on a frame opens its pony (a
// photograph's look or the default look), a 1 s press opens the trash can and sets the frames
// wobbling ("SetShake"), a delete button removes the photograph and its look file, the home button
// and the back key fade ("TurnDark" to "DarkObj") and go back to "Menu". Answers "SetStart",
// "FinishFadeToDark", "FinishFadeToBright" and its delayed calls "OpenTrash", "CloseTrash", "PrepareToDelete",
// "ChangeScene". The wall itself is scrolled by the camera's Z_Gallery_MoveCamera.
class Z_Gallery : public eng::Component {
    ENG_COMPONENT(Z_Gallery)
  public:
    // The layout's numbers.
    static constexpr int kSlots = 15;
    static constexpr int kDecorationFrames = 5;
    static constexpr float kSectionWidth = 59.9f;
    /// World offset of wall section k's frames from section 0's: the wall runs towards world -x,
    /// the screen's right for the gallery camera, which looks back along -z.
    static constexpr float kSectionStepX = -kSectionWidth;
    static constexpr float kTileWidth = 10.2f;
    static constexpr int kTilesPerSection = 6;
    static constexpr float kButtonInset = 0.1f; // of the screen height, from the side and the top
    static constexpr float kLongPress = 1.0f;
    static constexpr float kTapSlop = 0.1f;
    static constexpr float kHomeBig = 1.15f;
    static constexpr float kHomeBigTime = 0.5f;
    static constexpr float kHomeSmallTime = 0.3f;
    static constexpr float kTrashPressed = 1.1f;
    static constexpr float kTrashBigTime = 0.5f;
    static constexpr eng::Vec3 kTrashRestScale{1.59f, 1.59f, 1.0f};
    static constexpr float kShrinkTime = 0.3f;
    static constexpr float kFadeTime = 1.5f;
    static constexpr float kChangeSceneDelay = 1.6f;
    static constexpr float kBlockerDepth = 1.0f;
    static constexpr int kFrameRate = 60;
    static constexpr eng::Vec3 kNoPress{10000.0f, 10000.0f, 10000.0f};
    static constexpr eng::Vec3 kLongPressDone{1000.0f, 1000.0f, 1000.0f};
    /// The curtain's reference and shift for a remainder: reference index into the iphone5CurtainRPos
    /// fields (0 for RPos5 ... 10 for RPos15) and the shift per screen class.
    struct CurtainPlace {
        int reference;
        std::array<float, 3> shift;
    };
    /// The right curtain's place for a remainder r and section count g (the table of the layout).
    static CurtainPlace curtainPlace(int remainder, int sections);
    /// The frame shape of slot 1 ... 15.
    static std::string_view slotShape(int slot);
    /// Where the empty wall moves its four decoration pieces (local positions).
    static constexpr eng::Vec3 kEmptyFlameE{18.43374f, -4.955406f, -1.361781f};
    static constexpr eng::Vec3 kEmptyFlameA{3.078938f, 4.325957f, -1.5f};
    static constexpr eng::Vec3 kEmptyAward{12.50238f, 4.887269f, -1.5f};
    static constexpr eng::Vec3 kEmptyHorse{14.90055f, -4.221992f, -1.561781f};
    /// Local x of curtainL and cameraRightObj per screen class.
    static constexpr std::array<float, 3> kCurtainLX = {-3.431073f, -2.110542f, 0.005131721f};
    static constexpr std::array<float, 3> kCameraRightX = {7.1f, 8.4f, 10.5f};

    static void bindMessages(eng::MessageTable<Z_Gallery>& t);

    void update() override;
    void lateUpdate() override;

    void SetStart();
    void SetFramePOS();
    void OpenTrash();
    void CloseTrash();
    void PrepareToDelete();
    void LoadScene(const std::string& sceneName);
    void ChangeScene();
    void FinishFadeToDark();
    /// The fade object's report that the scene is in view: nothing more to do.
    void FinishFadeToBright() {}
    void Bigger(eng::Object* button);
    void Smaller(eng::Object* button);
    void Bigger(eng::Object* button, eng::Vec3 size);
    void Smaller(eng::Object* button, eng::Vec3 size);
    void RotateToLeft() {}

    /// The scene a frame opens and the look name it leaves in the session, from its picture plane's
    /// name and picture name; empty scene when neither names a pony.
    struct Opening {
        std::string scene;
        std::string autoloadname;
    };
    static Opening chooseOpening(std::string_view pictureName, std::string_view textureName);
    /// The look file of a photograph: its name with the ".jpg" ending replaced by ".txt".
    static std::string lookFileOf(std::string_view photoName);

    eng::Handle<eng::Object> btn_home;
    eng::Handle<eng::Object> btn_Trash_Open;
    eng::Handle<eng::Object> btn_Trash_Off;
    eng::Handle<eng::Object> curtainR;
    int frameNumber = kDecorationFrames;
    int galleryInt = 0;
    int galleryRemainder = 0;
    eng::Handle<eng::Object> curtainL;
    eng::Handle<eng::Object> iphone5CurtainRPos5;
    eng::Handle<eng::Object> iphone5CurtainRPos6;
    eng::Handle<eng::Object> iphone5CurtainRPos7;
    eng::Handle<eng::Object> iphone5CurtainRPos8;
    eng::Handle<eng::Object> iphone5CurtainRPos9;
    eng::Handle<eng::Object> iphone5CurtainRPos10;
    eng::Handle<eng::Object> iphone5CurtainRPos11;
    eng::Handle<eng::Object> iphone5CurtainRPos12;
    eng::Handle<eng::Object> iphone5CurtainRPos13;
    eng::Handle<eng::Object> iphone5CurtainRPos14;
    eng::Handle<eng::Object> iphone5CurtainRPos15;
    std::array<eng::Handle<eng::Object>, kSlots> flameObj;
    std::vector<eng::Vec3> flamePos;
    int newGalleryCount = 0;
    eng::Handle<eng::Object> flameRotationObj;
    eng::Handle<eng::Object> galleryFlameParent;
    eng::Vec3 keyDownHitPoint;
    eng::Ray ray;
    eng::RaycastHit hit;
    eng::Vec3 lateHitPoint;
    float cameraX = 0;
    eng::Handle<eng::Object> cameraRightObj;
    float cameraSpeed = 0;
    std::string platformString = "Iphone5";
    bool hitHomeBtn = false;
    bool hitTrashOpenBtn = false;
    bool hitTrashOffBtn = false;
    eng::Vec3 hitFlamePos = kNoPress;
    eng::Handle<GetPhoto_AutoSave> getphoto;
    std::weak_ptr<eng::AsyncLoad> asyn;
    bool loadMenu = true;
    eng::Handle<eng::Object> hithome;
    eng::Handle<eng::Object> hitTrash;
    /// The trash can is open.
    static inline bool trashIsOpen = false;

    /// The screen class the layout follows (0, 1 or 2), set with the scene from the start-up's measure.
    int screenState = 2;
    /// Resource path of the input blocker put before the camera while the scene changes (set with the scene).
    std::string inputBlocker;
    /// The loading indicator, shown while a play scene loads (set with the scene; may be null).
    eng::Handle<eng::Object> loadingAnimation;
    /// Played when a photograph is deleted and when a frame opens its pony (set with the scene; may be null).
    eng::Handle<eng::AudioSource> deleteSound;
    eng::Handle<eng::AudioSource> openSound;
    /// The frames of the photographs, photograph p at index p (filled by SetFramePOS).
    std::vector<eng::Handle<eng::Object>> photoFrames;

  private:
    void onPress();
    void onHeld();
    void onRelease();
    void onBackKey();
    void leaveForMenu();
    void deletePhoto(eng::Object& deleteButton);
    void openFrame(eng::Object& frame);
    void cancelLongPress();
    void stopShakeAll();
    void click();
    eng::Object* createInputBlocker();
    eng::Object* curtainReference(int index) const;
    bool castPointer(eng::RaycastHit& out);
    void showThumbnails();
    void fitPicture(int p);

    eng::Vec3 lastCameraPosition_; // as the frame before ended
    bool lastCameraSet_ = false;
};
