/*
 * Changes a strand's three control points and its length in answer to the tools, with the CBezier
 * found in start as the shared state. Dragging moves the points, cutting shortens the length and
 * sheds a falling piece, growing scales and wetting shifts them. After such a change CheckMaxDis
 * brings the points back within reach of the current length and refreshes isshort, which the
 * cutting code depends on. Work that must wait, such as the new collider or the next wetting step,
 * is done by delayed messages to the same object.
 */
#include "game/hair/HairShaping.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/animation_audio/usingtool.h"
#include "game/core/NewPub.h"
#include "game/core/PlayPointer.h"
#include "game/core/SceneNames.h"
#include "game/core/ToolNumbers.h"
#include "game/hair/CBezier.h"
#include "game/hair/CBezierClone.h"
#include "game/hair/CustomLineRenderer.h"
#include "game/hair/CutHairs.h"
#include "game/washing/WashingMessages.h"

namespace {

constexpr float kDragGainMin = 1.3f;
constexpr float kDragGainMax = 1.7f;
constexpr float kSecondHandleReach = 6.0f; // |p2 + p3| at most this times L
constexpr float kP2Box = 3.0f;             // each component of p2 within +-this times L
constexpr float kEndReach = 9.0f;          // |p3| at most this times L
constexpr float kTailP1Left = -5.0f, kTailP1Right = 3.4f, kTailP1Down = -5.0f, kTailP1Up = 1.6f;
constexpr float kReleaseDistance = 7.0f; // the held handle drops when the pointer strays this far (times L)
constexpr float kShortLength = 0.1f;
constexpr float kRazorBraidMin = 0.25f;
constexpr float kColliderBack = 0.2f; // s until a cut strand gets its collider back
constexpr float kPieceLife = 1.5f;
constexpr float kPieceDrop = 16.0f;
constexpr float kPieceDropTime = 0.8f;
constexpr float kGrowStep = 0.032f;
constexpr float kGrowLock = 0.01f;
constexpr float kWetSecond = 0.08f;
constexpr float kWetThird = 0.12f;

// Scales v down to length at most reach.
eng::Vec2 limitLength(eng::Vec2 v, float reach) {
    const float l = v.length();
    // (6, 8) with a reach of 5 is scaled by 0.5 to (3, 4). A zero vector comes back unchanged,
    // which avoids dividing by zero.
    return l > reach && l > 0.0f ? v * (reach / l) : v;
}

// Zero counts as the positive side, so a stub built from these signs never loses a component.
float sideOf(float v) { return v < 0.0f ? -1.0f : 1.0f; }
eng::Vec2 sideOf(eng::Vec2 v) { return {sideOf(v.x), sideOf(v.y)}; }

// Moves x towards zero by a (a value at zero moves up).
float pullToZero(float x, float a) { return x > 0.0f ? x - a : x + a; }

} // namespace

void HairShaping::start() {
    mybezier = object().getComponent<CBezier>();
    clr = object().getComponent<CustomLineRenderer>();
    if (CBezier* b = mybezier.get())
        restSide_ = {sideOf(b->p1()), sideOf(b->p2()), sideOf(b->p3())};
    // The signals are static, so each strand hears about every cut and compares the hit object
    // with its own.
    cutLink_.hold(CutHairs::Cut.connect([this](eng::Object* me, float numb) { SetHairLength(me, numb); }));
    razorLink_.hold(CutHairs::razor.connect([this](eng::Object* me, float numb) { SetHairLengthRazor(me, numb); }));
    CheckMaxDis();
    randommove = eng::Random::range(kDragGainMin, kDragGainMax);
    if (eng::Object* o = eng::Object::find(names::AudioWithFade))
        growhairaudio = o->getComponent<usingtool>();
}

void HairShaping::onDestroy() {
    // The connected lambdas capture this, so they must be cut off before the component is gone.
    cutLink_.reset();
    razorLink_.reset();
}

std::vector<eng::Vec3>& HairShaping::setp() {
    // Without a CBezier the callers get this shared empty list, so anything written to it would
    // show up for other strands.
    static std::vector<eng::Vec3> none;
    CBezier* b = mybezier.get();
    return b ? b->vec : none;
}

bool HairShaping::combing() { return NewPub::toolnum == tools::Comb || NewPub::toolnum == tools::Brush; }

// At most one handle is held at a time; 0 matches none and lets go of all three.
void HairShaping::holdOnly(int handle) {
    controlp1 = handle == 1;
    controlp2 = handle == 2;
    controlp3 = handle == 3;
}

// CamHitHair repeats its message every frame while the handle is under the pointer, so a handle
// already held is ignored. When several handles of one strand are hit in a frame, the last message
// wins.
void HairShaping::HitP1() {
    if (!controlp1)
        holdOnly(1);
}

void HairShaping::HitP2() {
    if (!controlp2)
        holdOnly(2);
}

void HairShaping::HitP3() {
    if (!controlp3)
        holdOnly(3);
}

void HairShaping::Drag() {
    // Starting from the press position makes the first step zero, so the strand does not jump to
    // the pointer.
    if (eng::Input::pointerDown())
        preDrag1 = play::pointerWorldPoint().xy();
    if (!eng::Input::pointerHeld())
        return;
    startp = play::pointerWorldPoint().xy();
    // The strand's local x runs against the world's, so the x step is mirrored.
    const eng::Vec2 d{(preDrag1.x - startp.x) * randommove, (startp.y - preDrag1.y) * randommove};
    // With a gain of 1.4, moving the pointer from x = 2.0 to 2.5 gives an x step of -0.7.
    x = d.x;
    y = d.y;
    preDrag1 = startp;
    CBezier* b = mybezier.get();
    if (!b)
        return;
    // Picks the row of the drag table; with nothing held the pointer is still tracked but the
    // strand stays put.
    const int handle = controlp1 ? 0 : controlp2 ? 1 : controlp3 ? 2 : -1;
    if (handle < 0)
        return;
    const ShapingTuning::Drag& g = tuning_->drag[static_cast<std::size_t>(handle)];
    // One step moves all three points, each by its own share, so the whole strand bends with the
    // held handle.
    b->setP1(b->p1() + d * g.p1);
    b->setP2(b->p2() + d * g.p2);
    b->setP3(b->p3() + d * g.p3);
}

void HairShaping::releaseIfUp() {
    if (!eng::Input::pointerUp())
        return;
    holdOnly(0);
    startp = preDrag1 = {0, 0};
    // A new gain is drawn for the next stroke, so strands combed together do not move in step.
    randommove = eng::Random::range(kDragGainMin, kDragGainMax);
}

// Applies limits that grow with the length L, so a shorter strand has a tighter reach. It runs
// after each change of points or length, and also releases a handle once the pointer is too far
// from the third marker.
void HairShaping::CheckMaxDis() {
    CBezier* b = mybezier.get();
    if (!b)
        return;
    const float L = b->hairlength;
    eng::Vec2 p1 = limitLength(b->p1(), tuning_->p1Reach * L);
    if (tuning_->p1Box) {
        p1.x = eng::clampf(p1.x, kTailP1Left * L, kTailP1Right * L);
        p1.y = eng::clampf(p1.y, kTailP1Down * L, kTailP1Up * L);
    }
    b->setP1(p1);
    const eng::Vec2 p3 = b->p3();
    // The reach applies to the handle's place, p2 + p3, and p2 is recovered afterwards. With L =
    // 1, p3 = (0, -5) and p2 = (0, -3), the sum of -8 is cut to -6 and p2 becomes (0, -1).
    const eng::Vec2 q = limitLength(b->p2() + p3, kSecondHandleReach * L);
    eng::Vec2 p2 = q - p3;
    p2.x = eng::clampf(p2.x, -kP2Box * L, kP2Box * L);
    p2.y = eng::clampf(p2.y, -kP2Box * L, kP2Box * L);
    b->setP2(p2);
    b->setP3(limitLength(p3, kEndReach * L));
    if (b->cubes.size() > 2)
        if (eng::Object* marker = b->cubes[2].get())
            if (eng::Vec2::distance(startp, marker->position().xy()) > kReleaseDistance * L)
                holdOnly(0);
    isshort = L < kShortLength;
}

void HairShaping::TooShort() {
    if (CBezier* b = mybezier.get())
        isshort = b->hairlength < kShortLength;
}

void HairShaping::SetHairLength(eng::Object* me, float numb) {
    CBezier* b = mybezier.get();
    // Strands already marked short are left to the razor.
    if (!b || isshort || me != &object())
        return;
    if (b->hairtexture_state == 0) {
        cutAndShorten(numb);
    } else if (b->hairtexture_state == 1 && b->hairlength > tuning_->braidScissorsMin) {
        // In state 1 the cut position is raised to the minimum: with the tail's 0.3, a cut at 0.15
        // is made at 0.3. States other than 0 and 1 ignore the scissors.
        cutAndShorten(std::max(numb, tuning_->braidScissorsMin));
    }
}

// Cuts like the scissors while the strand is long enough. If that cut leaves it short, or it was
// short before, the same call goes on to reduce it to a stub and hide it.
void HairShaping::SetHairLengthRazor(eng::Object* me, float numb) {
    CBezier* b = mybezier.get();
    if (!b)
        return;
    if (!isshort) {
        if (me == &object()) {
            if (b->hairtexture_state == 0)
                cutAndShorten(numb);
            else if (b->hairtexture_state == 1 && b->hairlength > kRazorBraidMin)
                cutAndShorten(std::max(numb, kRazorBraidMin));
        }
        // cutAndShorten has refreshed isshort through CheckMaxDis: a length of 0.3 cut at 0.3
        // leaves 0.09, below 0.1, so the shave continues.
        if (!isshort)
            return;
    }
    if (me != &object())
        return;
    // The stub is shaveControl long in every component, on the side the strand hung to: the grower
    // scales the control values, so a stub turned up would grow into a spike.
    const float v = tuning_->shaveControl;
    b->setP1(restSide_[0] * v);
    b->setP2(restSide_[1] * v);
    b->setP3(restSide_[2] * v);
    b->hairlength = tuning_->shaveLength;
    b->UpdateVec();
    if (tuning_->shaveHidesShampoo)
        object().broadcastMessage(msg::HideShampoo, {}, eng::SendOptions::DontRequireReceiver);
    object().setActive(false);
}

void HairShaping::cutAndShorten(float numb) {
    CBezier* b = mybezier.get();
    // Must come before the length changes, because the falling piece is sized and shaped from the
    // uncut strand.
    cutAt(numb);
    // The position is a share of the present length: 0.8 cut at 0.5 leaves 0.4.
    b->hairlength *= numb;
    b->ChangeHairTexture();
    CheckMaxDis();
    invoke(msg::AddM, kColliderBack);
}

// Maps the length before the cut to one of five texture scales; 0.7, for instance, gives 0.8.
float HairShaping::pieceScaleForLength(float hairlength) {
    if (hairlength >= 0.8f)
        return 1.0f;
    if (hairlength >= 0.65f)
        return 0.8f;
    if (hairlength >= 0.5f)
        return 0.6f;
    if (hairlength >= 0.3f)
        return 0.4f;
    return 0.2f;
}

// Spawns the falling piece from the strand's points and colours, then moves the remaining colours
// along the strand. The caller must have checked that the CBezier exists.
void HairShaping::cutAt(float numb) {
    CBezier* b = mybezier.get();
    CustomLineRenderer* strandLine = clr.get();
    const int n = b->linecount;
    // Index of the first point beyond the cut: 20 points cut at 0.75 give 15.
    num = eng::roundToInt(static_cast<float>(n) * numb);
    const std::vector<eng::Vec3>& points = setp();
    // A copy, so that both the piece and the recolouring below read the colours as they were last
    // drawn.
    const std::vector<eng::Color> drawn = strandLine ? strandLine->colors : std::vector<eng::Color>{};
    auto drawnColour = [&](int k) {
        // The ribbon stores two colours per point, hence the doubled index; points not yet built
        // fall back to white.
        const auto at = static_cast<std::size_t>(2 * k);
        return at < drawn.size() ? drawn[at] : eng::Color::white();
    };

    if (const eng::Object* tmpl = prefab_fall.get()) {
        eng::Object* parent = object().parent();
        eng::Object* grandparent = parent ? parent->parent() : nullptr;
        // The piece hangs under the grandparent and not under the strand, so hiding a shaved
        // strand does not hide its piece.
        eng::Object& piece = eng::Object::instantiate(*tmpl, object().position(), object().rotation(), grandparent);
        piece.setLocalScale(object().localScale());
        prefabgm = &piece;
        if (auto* clone = piece.getComponent<CBezierClone>()) {
            clone->newc = drawn;
            clone->numbers = num;
            clone->vec = points;
            clone->scalex = pieceScaleForLength(b->hairlength);
        }
        if (auto* r = piece.getComponent<eng::Renderer>())
            if (eng::Material* m = b->strandMaterial())
                r->material()->setMainTexture(m->mainTexture());
        if (auto* clone = piece.getComponent<CBezierClone>())
            clone->ChangeHairTexture();
        if (auto* pieceLine = piece.getComponent<CustomLineRenderer>()) {
            // The points must exist first, because the setters ignore indices out of range.
            pieceLine->SetVertexCount(n);
            for (int i = 0; i < n; ++i) {
                // Points before the cut all collapse onto the cut point, so only the part beyond
                // it has any length. With num = 15, points 0 to 15 coincide and 16 to 19 keep
                // their places.
                const auto from = static_cast<std::size_t>(std::max(i, num));
                if (from < points.size())
                    pieceLine->SetPosition(i, points[from]);
                pieceLine->SetColor(i, drawnColour(i));
            }
        }
        // The piece lives 1.5 s, longer than the 0.8 s drop, so it is not removed in mid-fall.
        eng::Object::destroy(&piece, kPieceLife);
        eng::Tween::moveLocalY(&piece, piece.position().y - kPieceDrop, kPieceDropTime).ease(eng::Ease::InBack);
    }

    // What stays below the cut now reaches the tip: its colours move up with it.
    if (strandLine) {
        for (int k = n - 1; k >= 0; --k) {
            // With 20 points and num = 15 the shift is 5: point 19 takes colour 14, point 6 takes
            // colour 1, and points 0 to 5 take the root's colour.
            const int from = k - (n - num);
            strandLine->SetColor(k, k != 0 && from >= 1 ? drawnColour(from) : drawnColour(0));
        }
    }
}

void HairShaping::HairLengthAdd() {
    // Calls are ignored until Setabc clears the flag 0.01 s after the last accepted one, which
    // limits the growth rate.
    if (addhairwait)
        return;
    addhairwait = true;
    if (usingtool* u = growhairaudio.get())
        u->PlayGrowHairAudio();
    CBezier* b = mybezier.get();
    // The limit is tested before the step, so a mane strand at 0.81 still grows to 0.842 and then
    // stops.
    if (b && b->hairlength < tuning_->growBelow) {
        if (b->hairtexture_state == 2)
            b->hairtexture_state = 0;
        b->hairlength += kGrowStep;
        const eng::Vec2 p1 = b->p1();
        const eng::Vec2 p3 = b->p3();
        b->setP1({p1.x * tuning_->growP1.x, p1.y * tuning_->growP1.y});
        b->setP3({p3.x * tuning_->growP3.x, p3.y * tuning_->growP3.y});
        // Scaling may push the points out of reach, so they are limited against the length just
        // increased.
        CheckMaxDis();
        b->ChangeHairTexture();
    }
    invoke(msg::Setabc, kGrowLock);
}

void HairShaping::Setabc() { addhairwait = false; }

void HairShaping::wetStep(int step) {
    CBezier* b = mybezier.get();
    if (!b)
        return;
    // Each step has its own row: x moves towards zero while y shifts by a signed amount, so the
    // strand narrows and sinks. The tail leaves p1 alone.
    const ShapingTuning::Wet& w = tuning_->wet[static_cast<std::size_t>(step)];
    if (tuning_->wetMovesP1)
        b->setP1({pullToZero(b->p1xsl, w.p1a), b->p1ysl + w.p1y});
    b->setP3({pullToZero(b->p3xsl, w.p3a), b->p3ysl + w.p3y});
    CheckMaxDis();
}

// Wetting runs in three steps, each scheduling the next: at once, after 0.08 s and 0.12 s later,
// about 0.2 s in all.
void HairShaping::HairDown() {
    wetStep(0);
    invoke(msg::HairDownAgain, kWetSecond);
}

void HairShaping::HairDownAgain() {
    wetStep(1);
    invoke(msg::HairDownTwice, kWetThird);
}

void HairShaping::HairDownTwice() { wetStep(2); }

void HairShaping::AddM() {
    // Two cuts within the delay can both schedule this message; the test keeps the strand to one
    // collider.
    if (object().getComponent<eng::MeshCollider>())
        return;
    if (auto* filter = object().getComponent<eng::MeshFilter>(); filter && filter->mesh())
        object().addComponent<eng::MeshCollider>(filter->mesh());
    else if (CustomLineRenderer* l = clr.get())
        object().addComponent<eng::MeshCollider>(l->m_Mesh);
}
