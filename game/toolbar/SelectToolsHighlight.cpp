// Icon highlight of SelectTools: the picked icon grows, rises with its collider left under the finger,
// and wiggles; the other icons of the group shrink and sink.
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tween.h"
#include "game/core/NewPub.h"
#include "game/core/ToolNumbers.h"
#include "game/toolbar/SelectTools.h"
#include "game/toolbar/ToolCatalogue.h"

namespace {

constexpr float kSmallScale = 0.8f;
constexpr float kSmallTime = 0.3f;
constexpr float kBigTime = 0.5f;
constexpr float kRestY = 1.15f;
constexpr float kMoveTime = 0.2f;
constexpr float kWiggleAngle = 3.0f;
constexpr float kWiggleOut = 0.1f;
constexpr float kWiggleBack = 0.2f;
constexpr float kUprightTime = 0.01f;
// Naming the wiggle tweens lets UpWithRotation cancel them without touching growth or rise.
constexpr const char* kWiggle = "wiggle";

// The icon of each group whose wiggle runs from the start of the scene.
constexpr std::array<std::string_view, 4> kStartIcons = {toolcat::iconOf(tools::Shampoo), toolcat::iconOf(tools::Comb),
                                                         toolcat::iconOf(tools::WaveIron),
                                                         toolcat::iconOf(tools::BodySpray)};

} // namespace

// Null marks a page without an icon group of this kind; the highlight methods then return without
// changing anything.
const std::vector<eng::Handle<eng::Object>>* SelectTools::groupIcons(int group) const {
    switch (group) {
    case groups::Clean:
        return &group0;
    case groups::Haircut:
        return &group1;
    case groups::Hairstyle:
        return &group2;
    case groups::ColourLab:
        return &group3;
    default:
        return nullptr;
    }
}

eng::Object* SelectTools::iconNamed(int group, std::string_view name) const {
    if (const auto* icons = groupIcons(group))
        for (const auto& h : *icons)
            if (eng::Object* icon = h.get(); icon && icon->name() == name)
                return icon;
    return nullptr;
}

void SelectTools::OtherIconSmall() {
    const auto* icons = groupIcons(NewPub::toolbar_num);
    if (!icons)
        return;
    // The picked icon is shrunk along with the rest, then grown. Its growth starts second and
    // lasts 0.5 s against 0.3 s, so it settles at the large size.
    for (const auto& icon : *icons)
        Smaller(icon.get());
    Bigger(hitgm.get());
}

void SelectTools::Bigger(eng::Object* icon) {
    if (!icon)
        return;
    // The colour-lab page uses the smaller growth, the same 1.2 that start gives its first icon.
    eng::Tween::scale(icon, NewPub::toolbar_num == groups::ColourLab ? 1.2f : 1.3f, kBigTime)
        .ease(eng::Ease::OutElastic);
}

void SelectTools::Smaller(eng::Object* icon) {
    if (!icon)
        return;
    // Drops rise and wiggle tweens as well as scaling, so callers start those after shrinking.
    eng::Tween::cancelAll(icon);
    eng::Tween::scale(icon, kSmallScale, kSmallTime).ease(eng::Ease::OutBack);
}

void SelectTools::Smaller09(eng::Object* icon) { Smaller(icon); }

void SelectTools::ColliderPosition() {
    const auto* icons = groupIcons(NewPub::toolbar_num);
    if (!icons)
        return;
    // Centres the boxes of the whole group first, which also resets the previously picked icon,
    // before the new pick gets its offset.
    for (const auto& icon : *icons)
        ColliderPositionDown(icon.get());
    ColliderPositionUp(hitgm.get());
}

void SelectTools::ColliderPositionUp(eng::Object* icon) {
    if (!icon)
        return;
    const toolcat::IconTool* t = toolcat::find(icon->name());
    auto* box = icon->getComponent<eng::BoxCollider>();
    // The offset comes from the catalogue entry matching the icon's name; an icon without an entry
    // keeps its centred box.
    if (t && box)
        box->setCenter({0, t->colliderY, 0});
}

void SelectTools::ColliderPositionDown(eng::Object* icon) {
    if (!icon)
        return;
    if (auto* box = icon->getComponent<eng::BoxCollider>())
        box->setCenter({0, 0, 0});
}

void SelectTools::Position() {
    const auto* icons = groupIcons(NewPub::toolbar_num);
    if (!icons)
        return;
    // Sends the group to rest height before raising the pick, so the raise is the last move
    // started on that icon.
    for (const auto& icon : *icons)
        ChangePositionOriginal(icon.get());
    Changeposition(hitgm.get());
}

void SelectTools::Changeposition(eng::Object* icon) {
    if (!icon)
        return;
    if (const toolcat::IconTool* t = toolcat::find(icon->name()))
        eng::Tween::moveLocalY(icon, t->raisedY, kMoveTime).ease(eng::Ease::OutQuart);
}

void SelectTools::ChangePositionOriginal(eng::Object* icon) {
    if (!icon)
        return;
    eng::Tween::moveLocalY(icon, kRestY, kMoveTime).ease(eng::Ease::OutQuart);
}

// Runs after a delay and reads the page and hitgm at that moment, not as they were when the tap
// happened.
void SelectTools::UpWithRotation() {
    const auto* icons = groupIcons(NewPub::toolbar_num);
    if (!icons)
        return;
    for (const auto& h : *icons) {
        eng::Object* icon = h.get();
        if (!icon)
            continue;
        // Only the wiggle stops; the icon's growth and rise run to their end.
        eng::Tween::cancelNamed(icon, kWiggle);
        DireationOriginal(icon);
    }
    UpWithRotate(hitgm.get());
}

void SelectTools::UpWithRotate(eng::Object* icon) {
    if (!icon)
        return;
    // The callback may fire after the component or icon is gone, so it holds handles and checks
    // both instead of keeping raw pointers.
    eng::Handle<SelectTools> self(this);
    eng::Handle<eng::Object> target(icon);
    // Swings to -3 degrees in 0.1 s, then RotationBack swings to +3 in 0.2 s and calls back here.
    // The two repeat every 0.3 s until the named tween is cancelled or a handle empties.
    eng::Tween::rotateLocal(icon, {0, 0, -kWiggleAngle}, kWiggleOut).name(kWiggle).onComplete([self, target] {
        if (self && target)
            self->RotationBack(target.get());
    });
}

void SelectTools::RotationBack(eng::Object* icon) {
    if (!icon)
        return;
    eng::Handle<SelectTools> self(this);
    eng::Handle<eng::Object> target(icon);
    eng::Tween::rotateLocal(icon, {0, 0, kWiggleAngle}, kWiggleBack).name(kWiggle).onComplete([self, target] {
        if (self && target)
            self->UpWithRotate(target.get());
    });
}

void SelectTools::DireationOriginal(eng::Object* icon) {
    if (!icon)
        return;
    // Carries no wiggle name. At 0.01 s it is over long before the first 0.1 s swing of the picked
    // icon ends.
    eng::Tween::rotateLocal(icon, {0, 0, 0}, kUprightTime);
}

void SelectTools::RotationState() {
    // Uses g both as group number and as index into kStartIcons, so that table must follow the
    // numbering of the groups. A missing icon yields null, which UpWithRotate ignores.
    for (int g = 0; g < 4; ++g)
        UpWithRotate(iconNamed(g, kStartIcons[static_cast<std::size_t>(g)]));
}
