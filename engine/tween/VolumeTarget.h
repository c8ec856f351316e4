#pragma once

namespace eng {

/// Something with a volume that volume tweens can move (an audio source component implements it).
class VolumeTarget {
  public:
    virtual ~VolumeTarget() = default;
    /// The current volume, 0..1.
    virtual float volume() const = 0;
    /// Sets the volume.
    virtual void setVolume(float v) = 0;
};

} // namespace eng
