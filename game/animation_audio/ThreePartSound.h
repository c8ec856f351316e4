#pragma once
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// A sound in three parts, each a sound object: an intro when the tool starts, a loop that takes over
// shortly before the intro ends (called every frame while in use), and an outro when it stops. The
// shower and the hair dryer differ only in their paths, hand-over and fades.
class ThreePartSound : public eng::Component {
  public:
    /// What one three-part sound is made of.
    struct Parts {
        std::string_view intro, loop, outro; // resource paths
        float handOver;                      // intro time left at which the loop takes over (s)
        float introFadeOut;                  // intro fade to 0 at the hand-over (s)
        float loopVolume;                    // loop fade-in target
        float loopFadeIn;                    // loop fade-in time (s)
        bool playOutro;                      // tell the outro to play after creating it
    };

    eng::Handle<eng::Object> Intro;
    eng::Handle<eng::Object> Loop;
    eng::Handle<eng::Object> Outro;
    /// Time left in the intro (s).
    float Audiotime = 0.0f;
    /// Play position of the intro (s).
    float clipTime = 0.0f;
    /// Length of the intro (s).
    float audioTime = 0.0f;
    /// True once the loop has started.
    bool IsplayIntro = false;

    /// Starts the intro.
    void Audio_S();
    /// Hands over from the intro to the loop when the intro is nearly done; call every frame in use.
    void Audio_L();
    /// Ends the intro and the loop and plays the outro.
    void Audio_Stop();

  protected:
    explicit ThreePartSound(const Parts& parts) : parts_(parts) {}
    ThreePartSound(const ThreePartSound&) = default;

  private:
    Parts parts_;
};
