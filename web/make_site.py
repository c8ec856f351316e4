#!/usr/bin/env python3
"""Builds the static site of the browser build.

The game's files go into two packs: "boot" holds what the start-up and loading scenes use (loaded before
the game starts) and "rest" everything else (loaded while those scenes run; it ends with the marker file
rest.ready). The font is cut down to the characters the game's texts use, each film becomes a folder of
JPEG pictures with a film.txt, and the service worker gets the list of files to keep for offline play.
"""
import argparse
import hashlib
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

# Folders and files of the rendered assets that the start-up and loading scenes read.
BOOT_PREFIXES = (
    "textures/manifest.json",
    "textures/startup/",
    "textures/loading/",
    "textures/LoadingAnimation/",
    "textures/ponies/GIRLY/rig.json",
    "textures/ponies/HAFLINGER/rig.json",
    "textures/ponies/KID/rig.json",
    "textures/ponies/NERD/rig.json",
    "textures/ponies/SPORTY/rig.json",
    "sounds/manifest.json",
    "sounds/audiofilm/",
    "locale/",
    "pages/",
    "logo.mp4",
    "fonts/",
)
# Build-system leftovers inside the rendered assets folder.
SKIP_PARTS = ("CMakeFiles",)
SKIP_NAMES = ("CTestTestfile.cmake", "cmake_install.cmake")
SKIP_TOP = ("film",)  # the pictures the logo film is made from


def log(msg):
    print("make_site: " + msg, flush=True)


def wanted(rel: Path) -> bool:
    if rel.parts and rel.parts[0] in SKIP_TOP:
        return False
    if any(p in SKIP_PARTS for p in rel.parts) or rel.name in SKIP_NAMES:
        return False
    return True


def is_boot(rel: str) -> bool:
    return any(rel == p or (p.endswith("/") and rel.startswith(p)) for p in BOOT_PREFIXES)


def link_or_copy(src: Path, dst: Path):
    dst.parent.mkdir(parents=True, exist_ok=True)
    try:
        os.link(src, dst)
    except OSError:
        shutil.copy2(src, dst)


def text_characters(sources):
    chars = set(chr(c) for c in range(0x20, 0x7F))
    chars.update("\u00a0\u2026\u2019\u201c\u201d\ufffd")
    for root in sources:
        root = Path(root)
        files = [root] if root.is_file() else [p for p in root.rglob("*") if p.suffix in (".json", ".h", ".cpp", ".txt")]
        for f in files:
            try:
                chars.update(f.read_text(encoding="utf-8"))
            except (UnicodeDecodeError, OSError):
                continue
    return "".join(sorted(c for c in chars if c >= " "))


def subset_font(font, out, text_sources, work):
    chars = text_characters(text_sources)
    text_file = work / "font-chars.txt"
    text_file.write_text(chars, encoding="utf-8")
    out.parent.mkdir(parents=True, exist_ok=True)
    cmd = ["pyftsubset", str(font), "--font-number=0", f"--text-file={text_file}", f"--output-file={out}",
           "--layout-features=*", "--no-hinting", "--desubroutinize", "--name-IDs=*"]
    subprocess.run(cmd, check=True)
    log(f"font: {len(chars)} characters, {out.stat().st_size} bytes")


def film_frames(film: Path, out_dir: Path):
    out_dir.mkdir(parents=True, exist_ok=True)
    for old in out_dir.glob("*.jpg"):
        old.unlink()
    probe = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                            "stream=r_frame_rate", "-of", "csv=p=0", str(film)],
                           check=True, capture_output=True, text=True).stdout.strip()
    num, _, den = probe.partition("/")
    rate = float(num) / float(den or 1)
    subprocess.run(["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-i", str(film),
                    "-q:v", "4", str(out_dir / "%04d.jpg")], check=True)
    frames = len(list(out_dir.glob("*.jpg")))
    (out_dir / "film.txt").write_text(f"rate {rate:g}\nframes {frames}\n")
    log(f"film {film.name}: {frames} pictures at {rate:g} per second")


def make_icons(picture: Path, out_dir: Path):
    out_dir.mkdir(parents=True, exist_ok=True)
    icons = []
    for size in (192, 512):
        dst = out_dir / f"icon-{size}.png"
        subprocess.run(["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-i", str(picture), "-vf",
                        f"scale={size}:{size}:force_original_aspect_ratio=decrease,"
                        f"pad={size}:{size}:(ow-iw)/2:(oh-ih)/2:color=0xffd6ec", "-frames:v", "1", str(dst)],
                       check=True)
        icons.append(dst)
    return icons


def pack(packager, stage: Path, out: Path, name: str):
    subprocess.run([sys.executable, str(packager), str(out / f"{name}.data"), "--preload", f"{stage}@/assets",
                    f"--js-output={out / (name + '.js')}", "--no-node"], check=True,
                   stdout=subprocess.DEVNULL)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--assets", required=True, help="rendered assets folder of a desktop build")
    ap.add_argument("--app", required=True, help="folder with manestreet.js and manestreet.wasm")
    ap.add_argument("--site-src", required=True, help="the web/ folder of the source tree")
    ap.add_argument("--out", required=True, help="site folder to write")
    ap.add_argument("--work", required=True, help="scratch folder")
    ap.add_argument("--font", required=True)
    ap.add_argument("--packager", required=True, help="emscripten's file_packager.py")
    ap.add_argument("--text", action="append", default=[], help="files or folders whose characters the font keeps")
    a = ap.parse_args()

    assets, out, work, site_src = Path(a.assets), Path(a.out), Path(a.work), Path(a.site_src)
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    stage = work / "stage"
    if stage.exists():
        shutil.rmtree(stage)
    boot, rest = stage / "boot", stage / "rest"
    boot.mkdir(parents=True)
    rest.mkdir(parents=True)

    # The game's files, split in two.
    counts = {"boot": 0, "rest": 0}
    for src in sorted(assets.rglob("*")):
        if not src.is_file():
            continue
        rel = src.relative_to(assets)
        if not wanted(rel):
            continue
        which = "boot" if is_boot(rel.as_posix()) else "rest"
        link_or_copy(src, (boot if which == "boot" else rest) / rel)
        counts[which] += 1
    film = assets / "logo.mp4"
    if film.is_file():
        film_frames(film, boot / "logo.mp4.frames")
    subset_font(Path(a.font), boot / "fonts" / "game.otf", a.text, work)
    (rest / "rest.ready").write_text("1\n")
    log(f"{counts['boot']} files before the first frame, {counts['rest']} after")

    pack(Path(a.packager), boot, out, "boot")
    pack(Path(a.packager), rest, out, "rest")

    app = Path(a.app)
    for name in ("manestreet.js", "manestreet.wasm"):
        shutil.copy2(app / name, out / name)
    for name in ("index.html", "manifest.webmanifest"):
        shutil.copy2(site_src / name, out / name)
    logo = assets / "textures" / "startup" / "LogoCard@2x.png"
    if not logo.is_file():
        logo = assets / "textures" / "startup" / "LogoCard.png"
    make_icons(logo, out / "icons")

    # The service worker keeps every file of this site; its cache name changes with their content.
    files = sorted(p.relative_to(out).as_posix() for p in out.rglob("*") if p.is_file())
    digest = hashlib.sha256()
    for f in files:
        digest.update(f.encode())
        digest.update(hashlib.sha256((out / f).read_bytes()).digest())
    sw = (site_src / "sw.js").read_text()
    sw = sw.replace("__VERSION__", digest.hexdigest()[:16]).replace("__FILES__", json.dumps(["./"] + files))
    (out / "sw.js").write_text(sw)
    sizes = {f: (out / f).stat().st_size for f in files}
    (work / "site-sizes.json").write_text(json.dumps(sizes, indent=1))
    log(f"site in {out}: {len(files) + 1} files, {sum(sizes.values())} bytes")


if __name__ == "__main__":
    main()
