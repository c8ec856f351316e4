// Anchor so the test support library always has a translation unit.
namespace ms::test {
int supportLibAnchor = 0;
}
