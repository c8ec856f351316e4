#pragma once
#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/EventLink.h"
#include "game/hair/HairMessages.h"

class CBezier;
class CustomLineRenderer;
class usingtool;

// What tells a mane strand's shaping from a tail strand's: reach of the first handle, drag gains,
// cut and shave values, growth and the wet-hair steps.
struct ShapingTuning {
    /// Gains of the drag step d on p1, p2, p3, per held handle.
    struct Drag {
        float p1, p2, p3;
    };
    /// One wet-hair step: x pull towards zero and y offset, for p1 and p3.
    struct Wet {
        float p1a, p1y, p3a, p3y;
    };
    float p1Reach;            // |p1| at most p1Reach * L
    bool p1Box;               // then p1 also stays in the box (-5L..3.4L, -5L..1.6L)
    std::array<Drag, 3> drag; // handle 1, 2, 3
    float braidScissorsMin;   // a braided strand needs L above this, and is cut at least here
    float shaveControl;       // every control value after a shave
    float shaveLength;        // L after a shave
    bool shaveHidesShampoo;   // the shave also sends "HideShampoo"
    float growBelow;          // the grower acts while L is below this
    eng::Vec2 growP1;         // p1 factors per grower step
    eng::Vec2 growP3;         // p3 factors per grower step
    bool wetMovesP1;          // wet hair moves p1 too
    std::array<Wet, 3> wet;   // "HairDown", "HairDownAgain", "HairDownTwice"
};

// The shared logic of the two shaping components, ControlHair (mane) and ControlTail (tail): comb and
// brush dragging by a held handle, the limits of the control values, scissors cuts with the falling
// piece, razor shaves, growing and wet hair. The subclasses bind the messages and choose the tuning.
class HairShaping : public eng::Component {
  public:
    eng::Vec2 startp;
    eng::Vec2 preDrag1;
    float x = 0.0f;
    float y = 0.0f;
    eng::RaycastHit hit;
    eng::Handle<CBezier> mybezier;
    bool controlp1 = false;
    bool controlp2 = false;
    bool controlp3 = false;
    bool isshort = false;
    eng::Handle<const eng::Object> prefab_fall;
    eng::Handle<eng::Object> prefabgm;
    int num = 0;
    bool addhairwait = false;
    eng::Handle<CustomLineRenderer> clr;
    float randommove = 1.5f;
    eng::Handle<usingtool> growhairaudio;

    void start() override;
    void onDestroy() override;

    /// The strand's sampled points (the strand model's `vec`); empty before start.
    std::vector<eng::Vec3>& setp();

    void HitP1();
    void HitP2();
    void HitP3();
    /// Scissors cut of strand me at numb (0..1): only this strand answers.
    void SetHairLength(eng::Object* me, float numb);
    /// Razor cut of strand me at numb; shaves a strand that is or becomes short.
    void SetHairLengthRazor(eng::Object* me, float numb);
    /// Grower step.
    void HairLengthAdd();
    /// Wet hair, first step (the next two follow as delayed calls).
    void HairDown();
    void HairDownAgain();
    void HairDownTwice();
    /// Limits of the control values, scaled by the length; also the handle release check.
    void CheckMaxDis();
    void TooShort();
    /// Gives the strand back its mesh collider, built from the ribbon as it is now.
    void AddM();
    void Setabc();

    /// The strand length used by the falling piece's texture band: 1, 0.8, 0.6, 0.4 or 0.2.
    static float pieceScaleForLength(float hairlength);

  protected:
    explicit HairShaping(const ShapingTuning& tuning) : tuning_(&tuning) {}
    HairShaping(const HairShaping&) = default;

    /// Comb and brush: pick up the pointer movement and move the control values by the held handle.
    void Drag();
    /// Pointer released: drop the handle and draw a new drag gain.
    void releaseIfUp();
    /// True while the comb or the brush is the tool.
    static bool combing();

    const ShapingTuning* tuning_;

  private:
    void cutAt(float numb);
    void cutAndShorten(float numb);
    void wetStep(int step);
    void holdOnly(int handle);

    // The side (+1 or -1 per component) to which each control value pointed when the strand started:
    // a shaved stub keeps the strand's own hang, so that the grower lengthens it the way it hung.
    std::array<eng::Vec2, 3> restSide_{{{1, 1}, {1, 1}, {1, 1}}};
    EventLink cutLink_;
    EventLink razorLink_;
};

/// Binds the shaping messages of a subclass.
template <class T> void bindShapingMessages(eng::MessageTable<T>& t) {
    t.on(msg::HitP1, static_cast<void (T::*)()>(&HairShaping::HitP1));
    t.on(msg::HitP2, static_cast<void (T::*)()>(&HairShaping::HitP2));
    t.on(msg::HitP3, static_cast<void (T::*)()>(&HairShaping::HitP3));
    t.on(msg::HairLengthAdd, static_cast<void (T::*)()>(&HairShaping::HairLengthAdd));
    t.on(msg::HairDown, static_cast<void (T::*)()>(&HairShaping::HairDown));
    t.on(msg::HairDownAgain, static_cast<void (T::*)()>(&HairShaping::HairDownAgain));
    t.on(msg::HairDownTwice, static_cast<void (T::*)()>(&HairShaping::HairDownTwice));
    t.on(msg::CheckMaxDis, static_cast<void (T::*)()>(&HairShaping::CheckMaxDis));
    t.on(msg::TooShort, static_cast<void (T::*)()>(&HairShaping::TooShort));
    t.on(msg::AddM, static_cast<void (T::*)()>(&HairShaping::AddM));
    t.on(msg::Setabc, static_cast<void (T::*)()>(&HairShaping::Setabc));
}
