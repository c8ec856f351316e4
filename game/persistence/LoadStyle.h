#pragma once
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/storage/TextAsset.h"
#include "game/persistence/LookDocument.h"

// Gives the strands of a play scene a packaged starting style: 0.1 s after the scene starts it applies
// the "hair_all" section of styletext, or of styletext_autoload while a stored look is about to be
// applied (which then overrides it). Answers its own delayed call SetInfo.
class LoadStyle : public eng::Component {
    ENG_COMPONENT(LoadStyle)
  public:
    static void bindMessages(eng::MessageTable<LoadStyle>& t);

    /// Delay between the scene's start and the style.
    static constexpr float kStyleDelay = 0.1f;

    void start() override;
    /// Applies the style chosen by `isautoload`.
    void SetInfo();

    eng::Ref<eng::TextAsset> styletext;
    eng::Ref<eng::TextAsset> styletext_autoload;
    /// The parsed style (the strands of its "hair_all").
    std::optional<std::vector<look::StrandRecord>> jd;
};
