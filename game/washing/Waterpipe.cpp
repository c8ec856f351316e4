/*
 * Turns the hose's three control points into a ribbon and carries the markers along it. Each
 * update rebuilds the curve from the current p1, p2 and p3 values, so whoever moves the end only
 * has to change those numbers.
 */
#include "game/washing/Waterpipe.h"

#include "engine/render/LineRenderer.h"

namespace {

constexpr float kHoseWidth = 0.28f;
constexpr int kMarkerSamples[] = {16, 19};

} // namespace

void Waterpipe::start() {
    line = object().getComponent<eng::LineRenderer>();
    if (eng::LineRenderer* l = line.get()) {
        l->setPositionCount(linecount);
        l->setWidth(kHoseWidth, kHoseWidth);
        if (material)
            l->setSharedMaterial(material);
        l->setUseWorldSpace(false);
    }
    // One entry more than the ribbon has points, because the loop in update() writes sample i + 1
    // while it draws entry i.
    if (static_cast<int>(vec.size()) < linecount + 1)
        vec.resize(static_cast<std::size_t>(linecount + 1));
}

void Waterpipe::update() {
    const int n = linecount;
    if (n < 1)
        return;
    if (static_cast<int>(vec.size()) < n + 1)
        vec.resize(static_cast<std::size_t>(n + 1));
    myBezier = Bezier({0, 0, 0}, {p1xsl, p1ysl, 0}, {p2xsl, p2ysl, 0}, {p3xsl, p3ysl, 0});
    eng::LineRenderer* l = line.get();
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // With 20 points the parameter runs from 0.05 to 1.
        vec[k + 1] = myBezier.GetPointAtTime(static_cast<float>(i + 1) / static_cast<float>(n));
        if (l)
            l->setPosition(i, vec[k]);
        vec[k].z = 0.0f;
        vec[0] = -vec[1];
        for (std::size_t m = 0; m < std::size(kMarkerSamples) && m < cubes.size(); ++m)
            if (i == kMarkerSamples[m])
                if (eng::Object* c = cubes[m].get())
                    c->setLocalPosition(vec[k]);
    }
}
