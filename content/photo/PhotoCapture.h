#pragma once

// The photographs' scene content: the capture camera (the scene without the interface, through the
// booth's filters), the shared photograph material and the preview template with its three frames
// and dark backdrop. Called by the play scene builder after the photo booth is attached.
namespace ms::content {

/// Registers the preview template (once) and gives the scene's booth its capture camera, photograph
/// material and preview.
void attachPlayPhotoCapture();

} // namespace ms::content
