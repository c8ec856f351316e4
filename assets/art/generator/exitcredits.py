"""The exit dialog (question cards per app language, backdrops per screen shape, close mark, pressed
buttons) and the credits pages (team, libraries, tools, fonts, thanks) with their backdrop."""
from xml.sax.saxutils import escape

import svgkit as K
from icons import Ic, INK, heart, star
from scenery import doc, horseshoe, round_button
from startup import LATIN, LOADING_WORDS

PINK = "#d9438b"
PLUM = "#5a2a78"

# App language code -> the dialog's question, in two lines.
QUESTIONS = {
    "de": ("Möchtest du ein Foto", "von deinem Pony machen?"),
    "dk": ("Vil du tage et billede", "af din pony?"),
    "en": ("Do you want to take", "a photo of your pony?"),
    "es": ("¿Quieres hacerle una", "foto a tu poni?"),
    "fi": ("Haluatko ottaa", "kuvan ponistasi?"),
    "fr": ("Veux-tu prendre une", "photo de ton poney ?"),
    "id": ("Mau mengambil foto", "ponimu?"),
    "it": ("Vuoi fare una foto", "al tuo pony?"),
    "jp": ("ポニーの", "しゃしんを とる？"),
    "ko": ("포니 사진을", "찍을까요?"),
    "nl": ("Wil je een foto", "van je pony maken?"),
    "no": ("Vil du ta et bilde", "av ponnien din?"),
    "pt": ("Quer tirar uma foto", "do seu pônei?"),
    "ru": ("Хочешь сфотографировать", "своего пони?"),
    "se": ("Vill du ta ett foto", "av din ponny?"),
    "thai": ("ถ่ายรูปโพนี่", "ก่อนไปไหม?"),
    "tr": ("Midillinin fotoğrafını", "çekmek ister misin?"),
    "zh_tw": ("要幫你的小馬", "拍照嗎？"),
    "zh": ("要给你的小马", "拍照吗？"),
}

# Backdrop pictures per screen shape: name suffix -> pixel size (the shape's width over height).
BACKDROPS = {"4bi3": (512, 384), "3bi2": (576, 384), "16bi9": (896, 384)}


def text(ic, x, y, s, family, size, fill, weight="bold", anchor="middle", stroke=None, sw=0):
    outline = (' stroke="%s" stroke-width="%s" paint-order="stroke" stroke-linejoin="round"' % (stroke, K.f(sw))
               if stroke else "")
    ic.raw('<text x="%s" y="%s" font-family="%s" font-weight="%s" font-size="%s" text-anchor="%s" fill="%s"%s>'
           '%s</text>' % (K.f(x), K.f(y), family, weight, K.f(size), anchor, fill, outline, escape(s)))


def wide_count(s):
    # CJK signs take about twice the width of a Latin letter; Thai marks take little.
    return sum(2 if ord(ch) > 0x2e80 else (0.55 if 0x0e00 <= ord(ch) <= 0x0e7f else 1) for ch in s)


def pony_photo(ic):
    """A framed photograph of a tiny pony head, with the camera and a heart (card space, 280 x 260)."""
    ic.rect(44, 54, 190, 150, 14, "#ffffff", stroke=INK, sw=5)
    ic.rect(58, 68, 162, 122, 8, ic.grad("#bfe6ff", "#f0fbff"), stroke="none", sw=0)
    ic.path("M86 186 C84 150 96 120 124 112 C142 90 170 84 188 100 C204 112 204 136 190 146 C176 152 164 150 156 "
            "160 C150 172 152 182 154 186 Z", "#ffd9a8", stroke=INK, w=4)
    ic.path("M126 110 C130 96 140 86 150 84 C146 96 144 104 146 112", "#ffd9a8", stroke=INK, w=4)
    ic.circle(170, 120, 6, INK, stroke="none", sw=0)
    ic.path("M104 120 C96 136 92 156 96 176", stroke="#ff6fb5", w=10)
    ic.raw('<path d="%s" fill="#ff5a9e" stroke="%s" stroke-width="4"/>' % (heart(226, 60, 30), INK))
    ic.rect(70, 214, 70, 44, 10, ic.grad("#ff9cd0", "#e0479a"), stroke=INK, sw=4)
    ic.circle(105, 236, 13, "#ffffff", stroke=INK, sw=3)


def question_card(code):
    """The card with the question, a framed pony photograph and a heart; the buttons sit below it."""
    lines = QUESTIONS[code]
    family = LOADING_WORDS[code][1]
    ic = Ic()
    w, h = 720, 400
    ic.rect(14, 22, w - 28, h - 30, 46, "#000000", stroke="none", sw=0, extra=' opacity="0.22"')
    ic.rect(14, 10, w - 28, h - 30, 46, ic.grad("#fff9fc", "#ffd6ea"), stroke=PINK, sw=9)
    pony_photo(ic)
    for x, y, r in ((262, 200, 14), (46, 300, 11)):
        ic.path(star(x, y, r), fill="#ffe066", w=3)
    # The question, shrunk until the longer line fits right of the photograph.
    widest = max(wide_count(s) for s in lines)
    size = min(48, int(420 / (max(1, widest) * 0.68)))
    cx = 478
    for i, line in enumerate(lines):
        text(ic, cx, 110 + size * 0.5 + i * (size + 18), line, family, size, PLUM, stroke="#ffffff", sw=6)
    return doc(w, h, ic)


def backdrop(name):
    """A plum veil with a few faint stars; the dialog fades it to 0.7."""
    w, h = BACKDROPS[name]
    ic = Ic()
    ic.raw('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, ic.rgrad("#4a2260", "#1c0a26", 0.5, 0.45)))
    for i, (fx, fy, r) in enumerate(((0.08, 0.14, 9), (0.92, 0.2, 8), (0.12, 0.86, 7), (0.88, 0.84, 10),
                                     (0.5, 0.06, 6), (0.3, 0.94, 5), (0.7, 0.93, 6))):
        ic.path(star(fx * w, fy * h, r), fill="#ffe7a8", w=0, extra=' opacity="0.55"')
    return doc(w, h, ic)


def close_mark():
    ic = Ic()
    ic.circle(32, 34, 26, "#000000", stroke="none", sw=0, extra=' opacity="0.2"')
    ic.circle(32, 31, 26, "#ffffff", stroke=PINK, sw=5)
    ic.path("M22 21 L42 41 M42 21 L22 41", stroke=PINK, w=7)
    return doc(64, 64, ic)


def pressed(kind):
    """The round OK or cross button pressed in: darker, a little lower, no shine."""
    body = round_button(kind)
    return body.replace("</svg>", '<circle cx="64" cy="62" r="56" fill="#000000" opacity="0.28"/></svg>')


# ---------------------------------------------------------------- credits

TEAM = "Mane Street team"

PAGES = {
    "Page1_Team": ("Mane Street", [
        ("Ponies, pictures and sounds", TEAM),
        ("Game and engine", TEAM),
        ("Music and voices", TEAM),
    ]),
    "Page2_Libraries": ("Made with these libraries", [
        ("SDL2, SDL2_ttf", "zlib License"),
        ("libjpeg-turbo", "IJG License, BSD 3-Clause, zlib"),
        ("libpng", "PNG Reference Library License"),
        ("nlohmann-json", "MIT License"),
        ("libcurl", "curl License"),
        ("FFmpeg", "GNU LGPL 2.1 or later"),
        ("libvorbis, libogg", "BSD 3-Clause License"),
    ]),
    "Page3_Tools": ("Tested and drawn with", [
        ("GoogleTest", "BSD 3-Clause License"),
        ("Google Benchmark", "Apache License 2.0"),
        ("Mesa (at run time)", "MIT License"),
    ]),
    "Page4_Fonts": ("Letters by", [
        ("DejaVu Sans", "Bitstream Vera License, public domain"),
        ("Noto Sans CJK", "SIL Open Font License 1.1"),
        ("Garuda (TLWG Thai fonts)", "GNU GPL 2 or later, with font exception"),
    ]),
}


def credits_page(title, rows, with_photo=False):
    ic = Ic()
    w, h = 1080, 640
    ic.rect(18, 30, w - 36, h - 44, 56, "#000000", stroke="none", sw=0, extra=' opacity="0.18"')
    ic.rect(18, 16, w - 36, h - 44, 56, ic.grad("#fffafd", "#ffe0f0"), stroke=PINK, sw=10)
    horseshoe(ic, 96, 92, 38, rot=-14, col=("#fff3c4", "#d6a93a"))
    horseshoe(ic, w - 96, 92, 38, rot=14, col=("#fff3c4", "#d6a93a"))
    text(ic, w / 2, 118, title, LATIN, min(62, int(740 / (len(title) * 0.62))), PINK, stroke="#ffffff", sw=8)
    # Each row: the name, its licence (or who made it) under it. Long lists go in two columns.
    cols = 2 if len(rows) > 4 else 1
    per_col = (len(rows) + cols - 1) // cols
    step = min(110, 420 / max(1, per_col))
    col_w = (w - 120) / cols
    if with_photo:
        ic.group("translate(700 210) scale(1.25)")
        pony_photo(ic)
        ic.end()
    for i, (what, who) in enumerate(rows):
        c, r = divmod(i, per_col)
        x = 70 + c * col_w
        y = 200 + r * step + (step - 70) * 0.5
        ic.raw('<path d="%s" fill="#ff8cc6" stroke="%s" stroke-width="2.5"/>' % (heart(x + 4, y - 11, 12), INK))
        size = 34 if cols == 1 else 30
        text(ic, x + 30, y, what, LATIN, size, PLUM, anchor="start")
        text(ic, x + 30, y + 38, who, LATIN, size - 8, "#8a4a9c", weight="normal", anchor="start")
    return doc(w, h, ic)


def thanks_page():
    ic = Ic()
    w, h = 1080, 640
    for x, y, r in ((180, 150, 30), (900, 140, 26), (540, 70, 34), (260, 520, 22), (820, 520, 26)):
        ic.path(star(x, y, r), fill="#ffe066", w=4)
    for x, y, r in ((380, 200, 28), (700, 200, 28), (540, 470, 40)):
        ic.raw('<path d="%s" fill="#ff6fb5" stroke="%s" stroke-width="4"/>' % (heart(x, y, r), INK))
    text(ic, w / 2, 330, "Thank you for playing!", LATIN, 78, PINK, stroke="#ffffff", sw=10)
    text(ic, w / 2, 400, "The " + TEAM, LATIN, 40, PLUM, stroke="#ffffff", sw=6)
    return doc(w, h, ic)


def credits_backdrop():
    ic = Ic()
    w, h = 1152, 480
    ic.raw('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, ic.grad("#bfe8ff", "#ffe3f1")))
    for i in range(14):
        x = 40 + i * 82
        y = 40 + (i * 53) % 400
        ic.path(star(x, y, 8 + (i % 3) * 3), fill="#ffffff", w=0, extra=' opacity="0.7"')
    ic.path("M0 420 Q288 380 576 420 T1152 420 V480 H0 Z", "#a9e08a", stroke="none", w=0)
    return doc(w, h, ic)


def write_all(root):
    for code in QUESTIONS:
        K.write(root, "Exit/ExitText_" + code, question_card(code))
    for name in BACKDROPS:
        K.write(root, "Exit/ExitBG_" + name, backdrop(name))
    K.write(root, "Exit/ExitClose", close_mark())
    K.write(root, "Exit/Button_OK_pressed", pressed("ok"))
    K.write(root, "Exit/Button_Cancel_pressed", pressed("cancel"))
    for name, (title, rows) in PAGES.items():
        K.write(root, "credits/" + name, credits_page(title, rows, with_photo=name == "Page1_Team"))
    K.write(root, "credits/Page5_Thanks", thanks_page())
    K.write(root, "credits/Credits_background", credits_backdrop())
