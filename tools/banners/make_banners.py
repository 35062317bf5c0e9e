#!/usr/bin/env python3
"""Draws the five banners and writes them as the pixel maps in assets/.

    tools/banners/make_banners.py [--preview DIR]

Each assets/banner_*.cpp holds 51 rows of 243 hex digits (palette indices) and is
what the game uses; small touch-ups may be made there directly, but they are lost
when this script is run again. --preview also writes each banner as a 4x PNG.
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the tree free of __pycache__

import centaurian  # noqa: E402 (the drawing modules)
import gorrean  # noqa: E402
import orion  # noqa: E402
import terran  # noqa: E402
import title  # noqa: E402
from pixels import HEIGHT, WIDTH, write_png  # noqa: E402

# (file stem, C++ name, drawing module)
BANNERS = [("title", "kTitleBanner", title), ("terran", "kTerranBanner", terran),
           ("gorrean", "kGorreanBanner", gorrean), ("orion", "kOrionBanner", orion),
           ("centaurian", "kCentaurianBanner", centaurian)]
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def cpp_source(module, name, rows):
    summary = module.__doc__.strip().splitlines()[0]
    body = "\n".join(f'    "{row}",' for row in rows)
    return f"""// {summary}
// One hex digit per pixel, the palette index; drawn by tools/banners/make_banners.py.
#include "assets/banners.h"

namespace zeno {{
namespace {{

// clang-format off
constexpr const char* kRows[kBannerHeight] = {{
{body}
}};
// clang-format on

static_assert(IsBannerArt(kRows));

}}  // namespace

const BannerArt {name}{{kRows}};

}}  // namespace zeno
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", metavar="DIR", help="also write 4x PNG previews here")
    args = parser.parse_args()
    for stem, name, module in BANNERS:
        rows = module.build().rows()
        assert len(rows) == HEIGHT and all(len(r) == WIDTH for r in rows)
        with open(os.path.join(ASSETS, f"banner_{stem}.cpp"), "w") as f:
            f.write(cpp_source(module, name, rows))
        if args.preview:
            write_png(rows, os.path.join(args.preview, f"banner_{stem}.png"))


if __name__ == "__main__":
    main()
