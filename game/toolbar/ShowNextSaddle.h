#pragma once
#include <cstdint>

#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

// Cycles a stack of icons: ShowNext hides the child shown now and shows the next one, back to the
// first after the last.
class ShowNextSaddle : public eng::Component {
    ENG_COMPONENT(ShowNextSaddle)
  public:
    static void bindMessages(eng::MessageTable<ShowNextSaddle>& t);

    void start() override;
    /// Hides child num, advances num and shows that child.
    void ShowNext();

    eng::RaycastHit hit;
    std::uint32_t toollayer = 0;
    int count = 0;
    int num = 0;
};
