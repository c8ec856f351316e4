#pragma once
#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/ToolNumbers.h"

// The play scene's shared session state: current tool and toolbar group, screen class, chosen colours
// and the registries of hair handles and dirt. The one instance in a play scene resets the per-scene
// fields and fills the registries when it is created, measures the screen and seeds the colour slots
// from the start swatches before the first frame, and frees unreferenced resources every 20 s.
// Answers the delayed call CleanMemory.
class NewPub : public eng::Component {
    ENG_COMPONENT(NewPub)
  public:
    struct FindCp {
        eng::Handle<eng::Object> controlpoint;
    };
    struct FindCpAll {
        eng::Handle<eng::Object> controlpointall;
    };
    struct FindDirt {
        eng::Handle<eng::Object> dirt;
    };
    struct FindDirtGrass {
        eng::Handle<eng::Object> grass;
    };

    static void bindMessages(eng::MessageTable<NewPub>& t);

    void awake() override;
    void start() override;

    /// Rebuilds `findcp` from the objects tagged "cp_tag" named "cp1" or "cp2".
    void GetListPoint();
    /// Rebuilds `findcpall` from the objects tagged "cp_tag" named "cp1", "cp2" or "cp4".
    void GetListPointAll();
    /// Rebuilds `finddirt` from the objects tagged "dirt_collider_tag".
    void GetListDirtCollider();
    /// Rebuilds `findgrass` from the objects tagged "dirt_tag".
    void GetListDirtGrass();
    /// Reads the starting colour of every colour slot from the start swatches.
    void SetFirstColor();
    /// Makes each start swatch the selected swatch of its slot.
    void SetColorsPosition();
    /// Releases every resource that nothing references any more.
    void CleanMemory();

    /// The screen-shape class of a long-to-short side ratio: 169, 43 or 32.
    static int screenClass(float ratio);
    /// Puts every class-level field back to its application-start default (tests and restarts).
    static void resetDefaults();

    /// The start swatches, one per colour slot (index 3 is not read).
    std::array<eng::Handle<eng::Object>, 12> startselectcolor;

    static inline std::vector<FindCp> findcp;
    static inline std::vector<FindCpAll> findcpall;
    static inline std::vector<FindDirt> finddirt;
    static inline std::vector<FindDirtGrass> findgrass;
    static inline eng::Color select_color{0.871f, 0.0f, 0.141f, 1.0f};
    static inline eng::Color select_color_spots{0, 0, 0, 0};
    static inline eng::Color select_color_body{0, 0, 0, 0};
    static inline eng::Color select_color_hairs{0, 0, 0, 0};
    static inline eng::Color select_color_paintleg{0, 0, 0, 0};
    static inline eng::Color select_color_e1{0, 0, 0, 0};
    static inline eng::Color select_color_e2{0, 0, 0, 0};
    static inline eng::Color select_color_e3{0, 0, 0, 0};
    static inline eng::Color select_color_e4{0, 0, 0, 0};
    static inline eng::Color select_color_e5{0, 0, 0, 0};
    static inline eng::Color select_color_e6{0, 0, 0, 0};
    static inline eng::Color select_color_e7{0, 0, 0, 0};
    static inline float show_front = 0.0f;
    static inline int screenvalue = 1;
    static inline int toolnum = tools::None;
    static inline int toolbar_num = groups::Clean;
    static inline float select_colorposition = 0.0f;
    static inline std::array<eng::Handle<eng::Object>, 12> selectc{};
};
