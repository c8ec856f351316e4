// The gallery's own sounds: a photograph's frame shrinking away into the trash, and the sparkly
// swell of a frame opening its pony.
#include <string>

#include "tools/synth/Effects.h"
#include "tools/synth/recipes/RecipeHelpers.h"
#include "tools/synth/recipes/Recipes.h"
#include "tools/synth/recipes/Sfx.h"

namespace synth {

namespace {

constexpr const char* kGalleryDelete = "gallery/Gallery_Delete";
constexpr const char* kGalleryOpen = "gallery/Gallery_Open";

// A paper swish falling in pitch, a soft "poof" and the trash lid's little clack.
Buffer galleryDeleteSound(Rng& rng, int sr) {
    Buffer out = sfx::swish(rng, sr, 0.35f, 3200.0f, 700.0f);
    sfx::put(out, sfx::noiseBand(rng, sr, 0.25f, 150.0f, 1200.0f, Envelope::perc(0.01f, 0.22f)), 0.18f, 0.6f);
    sfx::put(out, sfx::glide(sr, 0.22f, 660.0f, 220.0f, Wave::Sine, Envelope::perc(0.005f, 0.2f)), 0.2f, 0.35f);
    sfx::put(out, sfx::click(rng, sr, 1800.0f, 0.05f), 0.42f, 0.5f);
    addReverb(out, 0.15f, false, 0.6f, 0.7f);
    return out;
}

// Rising harp-like pings and a warm bell: the pony is on its way.
Buffer galleryOpenSound(Rng& rng, int sr) {
    Buffer out = sfx::shimmer(rng, sr, 0.9f, 700.0f, 2600.0f, 10, true);
    sfx::put(out, sfx::fmBell(sr, 1.0f, 784.0f, 2.0f, 1.2f, 0.9f), 0.7f, 0.5f);
    sfx::put(out, sfx::fmBell(sr, 1.0f, 1175.0f, 2.0f, 1.0f, 0.8f), 0.78f, 0.35f);
    addReverb(out, 0.25f, false, 1.0f, 0.8f);
    return out;
}

} // namespace

void addGallerySounds(ClipLibrary& lib) {
    addOneShot(lib, kGalleryDelete, 0.4f, 1.2f, galleryDeleteSound);
    lib.bindResource(kGalleryDelete, kGalleryDelete);
    addOneShot(lib, kGalleryOpen, 0.9f, 2.2f, galleryOpenSound);
    lib.bindResource(kGalleryOpen, kGalleryOpen);
}

} // namespace synth
