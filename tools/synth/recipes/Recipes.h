#pragma once

namespace synth {

class ClipLibrary;

/// Tool-choice sounds of the toolbar icons and the common tap.
void addToolChoiceSounds(ClipLibrary& library);
/// Sounds of tools at work on the pony, with their rotating variants.
void addToolWorkSounds(ClipLibrary& library);
/// Sound objects of hair styling, cutting, shaving and colouring.
void addHairAndColourSounds(ClipLibrary& library);
/// Intro, loop and outro of the shower and the hair dryer.
void addShowerAndDryerSounds(ClipLibrary& library);
/// The five background pieces of the photo-booth specials.
void addBackgroundMusic(ClipLibrary& library);
/// The pony menu's music.
void addMenuMusic(ClipLibrary& library);
/// The sparkle of a clean pony.
void addSparkleSound(ClipLibrary& library);
/// The jingle of the logo film.
void addLogoJingle(ClipLibrary& library);
/// The gallery's delete and opening sounds.
void addGallerySounds(ClipLibrary& library);
/// Every voice clip of the five ponies.
void addPonyVoices(ClipLibrary& library);

} // namespace synth
