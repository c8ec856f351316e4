#pragma once
#include <cstddef>
#include <string_view>
#include <utility>

#include "content/SoundAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace ms::content {

/// One clip field of a sound component by its name, the name the sound library files it under.
template <class T> using ClipField = std::pair<std::string_view, eng::Ref<eng::AudioClip> T::*>;

/// The clip field `f` of component type `T` with its own name, for tables of ClipField<T>.
#define MS_CLIP_FIELD(T, f)                                                                                            \
    ::ms::content::ClipField<T> { #f, &T::f }

/// Fills the clip fields of a component from the sound library (component: its name there) and returns
/// how many of them the library lacks; the spare fields that no key plays (m_acTemp, m_acStartAnim) are
/// filled if the library names them but are not counted as missing.
template <class T, std::size_t N>
int fillClipFields(T& player, std::string_view component, const ClipField<T> (&fields)[N]) {
    int missing = 0;
    for (const auto& [name, member] : fields) {
        player.*member = soundFieldClip(component, name);
        if (!(player.*member) && name != "m_acTemp" && name != "m_acStartAnim")
            ++missing;
    }
    return missing;
}

} // namespace ms::content
