"""Writes every SVG source and rig under assets/art (run: python3 assets/art/generator/make_all.py)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ART = os.path.dirname(HERE)

import ponybuild  # noqa: E402
from ponies import PONIES  # noqa: E402


def main(only=None):
    for pony in PONIES:
        if only and pony not in only:
            continue
        ponybuild.build_pony(ART, pony)
    import accessories
    import hair
    hair.write_all(ART)
    import icons
    icons.write_all(ART)
    import scenery
    scenery.write_all(ART)
    import startup
    startup.write_all(ART)
    import props
    props.write_all(ART)
    import menu
    menu.write_all(ART)
    __import__("booth").write_all(ART)
    from ponies import Builder
    ref = Builder(ART, "SPORTY")
    accessories.write_icons(ART, ref.geo, ref.P)
    import parentgate
    parentgate.write_all(ART)
    __import__("exitcredits").write_all(ART)
    import parentarea
    parentarea.write_all(ART)
    import gallery; gallery.write_all(ART)  # noqa: E702
    __import__("backdrops").write_all(ART)
    __import__("previewframes").write_all(ART)
    __import__("parade").write_all(ART)


if __name__ == "__main__":
    main(sys.argv[1:])
