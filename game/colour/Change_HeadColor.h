#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// On every coloured part under the pony's geometry group: takes the body colour handed down with
// "Changes", darker, lighter or slightly darker by its brightness rule `needdark`.
class Change_HeadColor : public eng::Component {
    ENG_COMPONENT(Change_HeadColor)
  public:
    static void bindMessages(eng::MessageTable<Change_HeadColor>& t);

    /// Sets the part's own material colour from the body colour c.
    void Changes(eng::Color c);

    /// The colour this part's rule makes of a body colour.
    static eng::Color shaded(eng::Color c, int needdark);

    /// 1 darker, 2 lighter, 3 slightly darker, any other value the colour unchanged.
    int needdark = 0;
};
