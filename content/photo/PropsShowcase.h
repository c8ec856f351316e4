#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
class Object;
class World;
} // namespace eng

// A developer aid: scenes "props_<play scene>" (e.g. "props_s_kid") build that pony's play scene and run
// through the special backgrounds with the pony's props and moves, one every few seconds, ending on the
// carousel, whose switch a tap (or scripted input) turns on and off. It stands in for the booth's own
// choosing so the props can be looked at on their own.
namespace ms::content {

class PropsShowcase : public eng::Component {
    ENG_COMPONENT(PropsShowcase)
  public:
    /// Seconds each background is shown before the next.
    static constexpr float kChapter = 3.5f;
    /// Game time of the first background (the scene has faded in by then).
    static constexpr float kFirst = 2.5f;

    void start() override;
    void update() override;

  private:
    void openBooth();
    void background(int n);
    void tap(int n);
    void pointer();
    void pulseFor(eng::Animator* a, const char* parameter);

    struct Pulse {
        eng::Handle<eng::Animator> animator;
        std::string parameter;
        float left;
    };

    int ponyscene_ = 0;
    float clock_ = 0;
    int shown_ = 0; // backgrounds shown so far
    bool tapped_ = false;
    bool open_ = false;
    std::vector<Pulse> pulses_; // parameters set for a moment, as the booth's taps do
    eng::Handle<eng::Object> circus_, carousel_, backdrop_;
    eng::Handle<eng::Animator> pony_;
};

/// Registers one showcase scene per pony.
void registerPropsShowcase(eng::World& world);

} // namespace ms::content
