#pragma once
#include <array>
#include <string_view>

// Scene object names, resource paths and animator names of the photo booth, shared by the booth's
// component, the scene builders and the tests.
namespace booth {

// Selector icons on the booth page. Background icon k leads to background k + 1 (the last one back
// to 0); frame icon k leads to frame k + 1 (the last one back to 0).
inline constexpr std::array<std::string_view, 6> kBackgroundIcons = {
    "G_PHOTOBOOTH_illuIcon1p", "G_PHOTOBOOTH_illuIcon2p", "G_PHOTOBOOTH_illuIcon3p",
    "G_PHOTOBOOTH_illuIcon4p", "G_PHOTOBOOTH_illuIcon5p", "G_PHOTOBOOTH_illuIcon6p"};
inline constexpr std::array<std::string_view, 5> kFrameIcons = {"G_PHOTOBOOTH_FrameIcon1p", "G_PHOTOBOOTH_FrameIcon2p",
                                                                "G_PHOTOBOOTH_FrameIcon3p", "G_PHOTOBOOTH_FrameIcon4p",
                                                                "G_PHOTOBOOTH_FrameIcon5p"};
inline constexpr std::string_view kFilterIcon = "G_PHOTOBOOTH_filterIcon";
inline constexpr std::string_view kCameraIcon = "G_PHOTOBOOTH_cameraIcon";
inline constexpr std::string_view kIconRow = "G_PHOTOBOOTH";

// Tap areas, in the order of PhotoTools::special_collider (circus, steppe, desert, sport, carousel).
inline constexpr std::array<std::string_view, 5> kTapAreas = {"Collider_Special_Circus", "Collider_Special_Steppe",
                                                              "Collider_Special_Us", "Collider_Special_Sport",
                                                              "Collider_Special_Carrousel"};
inline constexpr std::string_view kCarouselSwitchCollider = "Caroussel_Switch_01";

// Background pictures 1 … 4 and the prop templates.
inline constexpr std::array<std::string_view, 4> kBackgroundPictures = {
    "Bakcground/ZIRKUS_background", "Bakcground/STEPPE_background", "Bakcground/US_background",
    "Bakcground/SPORT_background"};
inline constexpr std::string_view kCircusProps = "Bakcground/SpecialsBackgrounds_ZIRKUS_Geo";
inline constexpr std::string_view kCarouselProps = "Bakcground/SpecialsBackgrounds_CARROUSEL_Geo";

// Frame boards 0 … 3 and their pictures (frame 1 shows board 1, … frame 4 board 0).
inline constexpr std::array<std::string_view, 4> kBoards = {"PhotoBoard0", "PhotoBoard1", "PhotoBoard2", "PhotoBoard3"};
inline constexpr std::array<std::string_view, 4> kBoardPictures = {"young_frame4p", "film_frame1p", "stamp_frame2p",
                                                                   "stamp_frame3p"};
// The small frame pieces the frame tint recolours, and the flash plane.
inline constexpr std::string_view kFramePiecePrefix = "PhotoFramePiece";
inline constexpr std::string_view kFlash = "PhotoBgWhite";
// The carousel switch's stand, hidden while a booth photograph is taken.
inline constexpr std::string_view kCarouselSwitch = "CARROUSEL_SWITCH:GlobalSRT";

// Photographs: the capture camera, the preview template with its dark backdrop's collider, the
// booth photograph's scratch file and the stored number of the latest automatic photograph.
inline constexpr std::string_view kCaptureCamera = "Camera_Capture";
inline constexpr std::string_view kPreviewTemplate = "PicturePreview";
inline constexpr std::string_view kPreviewBackdrop = "PicturePreviewBG";
inline constexpr std::string_view kBoothPhotoFile = "aaaaa.jpg";
inline constexpr std::string_view kPhotoNumberKey = "photonumber";
inline constexpr std::string_view kPhotoExtension = ".jpg";

// Companion props of the pony, by object name.
inline constexpr std::string_view addlittle = "addlittle";
inline constexpr std::string_view addlittle02 = "addlittle02";
inline constexpr std::string_view addlittle03 = "addlittle03";
inline constexpr std::string_view kidrope = "kidrope";

// The pony's animator: states and parameters.
namespace anim {
inline constexpr std::string_view sport = "sport";
inline constexpr std::string_view steppe = "steppe";
inline constexpr std::string_view us = "us";
inline constexpr std::string_view zirkus = "zirkus";
inline constexpr std::string_view carrousel = "carrousel";
inline constexpr std::string_view E01_SkippingRope1 = "E01_SkippingRope1";
inline constexpr std::string_view E02_SkippingRope2 = "E02_SkippingRope2";
inline constexpr std::string_view D01_BlowingBubbles = "D01_BlowingBubbles";
inline constexpr std::string_view special_carrousel_tap = "special_carrousel_tap";
inline constexpr std::string_view special_steppe_tap = "special_steppe_tap";
inline constexpr std::string_view special_nerd_tap = "special_nerd_tap";
inline constexpr std::string_view special_nerd_blow_tap = "special_nerd_blow_tap";
inline constexpr std::string_view special_to_idle = "special_to_idle";
inline constexpr std::string_view special_to_specialidle = "special_to_specialidle";
inline constexpr std::string_view playmoth = "playmoth";
} // namespace anim

// The pony words of the photograph names, by ponyscene 1 … 5.
inline constexpr std::array<std::string_view, 5> kPonyWords = {"sporty", "girly", "nerd", "halfinger", "kid"};

} // namespace booth
