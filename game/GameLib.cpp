// Anchor so the game library always has a translation unit.
namespace ms {
int gameLibAnchor = 0;
}
