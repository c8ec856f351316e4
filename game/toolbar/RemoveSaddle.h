#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/EventLink.h"

// Takes worn accessories off the pony: a press on a worn saddle, blanket or headstall on the
// accessories page hides it and hands out a dragged copy of it, to be put back on or lost. Locked
// while the photo booth is open (back-button event "camera" until "back").
class RemoveSaddle : public eng::Component {
    ENG_COMPONENT(RemoveSaddle)
  public:
    void start() override;
    void update() override;
    void onDestroy() override;

    /// "camera" locks taking accessories off, "back" frees it.
    void HitUIBt(const std::string& value);

    /// Characters in front of an accessory name on a worn object of a pony ("SPORTY:" is 7).
    static int prefixLength(int ponyscene);

    eng::RaycastHit hit;
    std::uint32_t saddlelayer = 0;
    std::array<eng::Handle<const eng::Object>, 5> saddleprefab{};
    std::array<eng::Handle<const eng::Object>, 12> blanketprefab{};
    std::array<eng::Handle<const eng::Object>, 6> headstallprefab{};
    bool hitbtnomove = false;

  private:
    EventLink backBtn_;
};
