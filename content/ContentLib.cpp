// Anchor so the content library always has a translation unit.
namespace ms {
int contentLibAnchor = 0;
}
