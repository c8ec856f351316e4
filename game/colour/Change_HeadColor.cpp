/*
 * Gives a part its own brightness of the body colour. Changes receives the colour and passes it to
 * shaded, which converts it to hue, saturation and value, scales only the value and converts back,
 * so hue and saturation survive apart from clamping. The result becomes the renderer's tint.
 */
#include "game/colour/Change_HeadColor.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "game/colour/ColourMessages.h"

namespace {

constexpr int kHeadRuleDarker = 1;
constexpr int kHeadRuleLighter = 2;
constexpr int kHeadRuleSlightlyDarker = 3;
constexpr float kHeadRuleDarkFactor = 0.5f;
constexpr float kHeadRuleLightFactor = 1.5f;
constexpr float kHeadRuleSlightDivisor = 1.5f;

struct HeadHsv {
    float h, s, v; // hue as a fraction of a turn
};

HeadHsv headToHsv(eng::Color c) {
    const float mx = std::max({c.r, c.g, c.b});
    const float mn = std::min({c.r, c.g, c.b});
    const float delta = mx - mn;
    HeadHsv out{0.0f, 0.0f, mx};
    // Black and greys have no hue; leaving here also avoids dividing by zero below.
    if (mx <= 0.0f || delta <= 0.0f)
        return out;
    out.s = delta / mx;
    float h;
    if (mx == c.r)
        h = (c.g - c.b) / delta;
    else if (mx == c.g)
        h = 2.0f + (c.b - c.r) / delta;
    else
        h = 4.0f + (c.r - c.g) / delta;
    h /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which
    // wraps to 0.917.
    out.h = h < 0.0f ? h + 1.0f : h;
    return out;
}

eng::Color headFromHsv(HeadHsv c) {
    const float h6 = (c.h - std::floor(c.h)) * 6.0f;
    const int sector = static_cast<int>(h6) % 6;
    const float f = h6 - static_cast<float>(static_cast<int>(h6));
    const float p = c.v * (1.0f - c.s);
    const float q = c.v * (1.0f - c.s * f);
    const float t = c.v * (1.0f - c.s * (1.0f - f));
    float r, g, b;
    switch (sector) {
    case 0:
        r = c.v, g = t, b = p;
        break;
    case 1:
        r = q, g = c.v, b = p;
        break;
    case 2:
        r = p, g = c.v, b = t;
        break;
    case 3:
        r = p, g = q, b = c.v;
        break;
    case 4:
        r = t, g = p, b = c.v;
        break;
    default:
        r = c.v, g = p, b = q;
        break;
    }
    // The lighter rule can push the value past 1: white reaches 1.5 and is cut back to 1. Alpha is
    // set to 1 whatever the input had.
    return {eng::clamp01(r), eng::clamp01(g), eng::clamp01(b), 1.0f};
}

} // namespace

void Change_HeadColor::bindMessages(eng::MessageTable<Change_HeadColor>& t) {
    t.on(msg::Changes, &Change_HeadColor::Changes);
}

eng::Color Change_HeadColor::shaded(eng::Color c, int needdark) {
    // Returning early keeps the colour exact, alpha included, which the trip through HSV would
    // not.
    if (needdark != kHeadRuleDarker && needdark != kHeadRuleLighter && needdark != kHeadRuleSlightlyDarker)
        return c;
    HeadHsv hsv = headToHsv(c);
    // A value of 0.6 becomes 0.3 when darker, 0.9 when lighter and 0.4 when slightly darker.
    if (needdark == kHeadRuleDarker)
        hsv.v *= kHeadRuleDarkFactor;
    else if (needdark == kHeadRuleLighter)
        hsv.v *= kHeadRuleLightFactor;
    else
        hsv.v /= kHeadRuleSlightDivisor;
    return headFromHsv(hsv);
}

void Change_HeadColor::Changes(eng::Color c) {
    if (auto* r = object().getComponent<eng::Renderer>())
        r->setTint(shaded(c, needdark));
}
