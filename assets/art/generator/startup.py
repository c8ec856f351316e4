"""Start-up pictures: the localized loading boxes (one per app language code) and the logo card."""
from xml.sax.saxutils import escape

import svgkit as K
from icons import Ic, heart, star
from scenery import doc, horseshoe

# App language code -> the word shown on the loading box, and the font that has its script.
LATIN = "DejaVu Sans"
LOADING_WORDS = {
    "de": ("Lädt …", LATIN),
    "dk": ("Indlæser …", LATIN),
    "en": ("Loading …", LATIN),
    "es": ("Cargando …", LATIN),
    "fi": ("Ladataan …", LATIN),
    "fr": ("Chargement …", LATIN),
    "id": ("Memuat …", LATIN),
    "it": ("Caricamento …", LATIN),
    "jp": ("読み込み中 …", "Noto Sans CJK JP"),
    "ko": ("로딩 중 …", "Noto Sans CJK KR"),
    "nl": ("Laden …", LATIN),
    "no": ("Laster …", LATIN),
    "pt": ("Carregando …", LATIN),
    "ru": ("Загрузка …", LATIN),
    "se": ("Laddar …", LATIN),
    "thai": ("กำลังโหลด …", "Garuda"),
    "tr": ("Yükleniyor …", LATIN),
    "zh_tw": ("載入中 …", "Noto Sans CJK TC"),
    "zh": ("加载中 …", "Noto Sans CJK SC"),
}

PINK = "#d9438b"


def label(ic, x, y, text, family, size, fill, stroke="#ffffff", sw=0.0, anchor="middle"):
    outline = ' stroke="%s" stroke-width="%s" paint-order="stroke" stroke-linejoin="round"' % (stroke, K.f(sw)) if sw else ""
    ic.raw('<text x="%s" y="%s" font-family="%s" font-weight="bold" font-size="%s" text-anchor="%s" '
           'fill="%s"%s>%s</text>' % (K.f(x), K.f(y), family, K.f(size), anchor, fill, outline, escape(text)))


def loading_box(code):
    word, family = LOADING_WORDS[code]
    ic = Ic()
    w, h = 512, 256
    ic.rect(8, 16, w - 16, h - 24, 40, "#000000", stroke="none", sw=0, extra=' opacity="0.18"')
    ic.rect(8, 8, w - 16, h - 24, 40, ic.grad("#fff7fb", "#ffd9ec"), stroke=PINK, sw=8)
    horseshoe(ic, 84, 112, 40, rot=-12)
    label(ic, 300, 50, "Mane Street", LATIN, 34, "#7a3a8c")
    # Long words shrink so that every language fits the box; CJK signs are about twice as wide.
    width = sum(2 if ord(ch) > 0x2e80 and not 0x0e00 <= ord(ch) <= 0x0e7f else 1 for ch in word)
    size = min(60, int(280 / max(4, width) * 1.9))
    label(ic, 310, 148, word, family, size, PINK, sw=6)
    for i in range(3):
        x = 236 + i * 64
        ic.path("M%d 196 a14 17 0 1 1 28 0 a14 9 0 1 1 -28 0 Z" % x, "#c9a36a", w=3)
    return doc(w, h, ic)


def logo_card():
    """The title card of the logo film: the name on a ribbon with a horseshoe, stars and hearts."""
    ic = Ic()
    w, h = 640, 320
    ic.rect(20, 70, w - 40, 170, 80, ic.grad("#ff8cc6", PINK), stroke="#7a2457", sw=8)
    horseshoe(ic, 74, 150, 36, rot=-15, col=("#fff3c4", "#d6a93a"))
    horseshoe(ic, w - 74, 150, 36, rot=15, col=("#fff3c4", "#d6a93a"))
    label(ic, w / 2, 182, "Mane Street", LATIN, 62, "#ffffff", stroke="#7a2457", sw=10)
    for x, y, r in ((150, 56, 16), (w - 150, 60, 13), (w / 2, 36, 18)):
        ic.path(star(x, y, r), fill="#ffe066", w=3)
    for x, y in ((200, 270), (w - 200, 270)):
        ic.path(heart(x, y, 15), fill="#ff6fb5", w=3)
    return doc(w, h, ic)


def write_all(root):
    for code in LOADING_WORDS:
        K.write(root, "LoadingAnimation/LoadingStyleBox_" + code, loading_box(code))
    K.write(root, "startup/LogoCard", logo_card())
