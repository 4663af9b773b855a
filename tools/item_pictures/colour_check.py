#!/usr/bin/python3
"""Checks that every two goods of the pool can be told apart by a colour-blind player.

Any two goods can meet on one board, so every pair of goods pictures is compared as seen in
greyscale and with full protanopia, deuteranopia and tritanopia simulated (colorspacious, the
Machado 2009 model). Each view is taken into the perceptually uniform CAM02-UCS space, where the
pair is scored with the structural similarity index (scikit-image) over its lightness and colour
planes. A pair scoring at or above the threshold in any view looks alike there and fails.

    /usr/bin/python3 tools/item_pictures/colour_check.py --assets assets [--report N]
Exit status 0 when no pair fails, 1 otherwise.
"""
import argparse
import csv
import itertools
import os
import sys

import numpy
from colorspacious import cspace_convert
from PIL import Image
from skimage.metrics import structural_similarity

THRESHOLD = 0.70  # SSIM at or above which two pictures count as alike
SIZE = 64  # pictures are compared at this size: fine detail plays no part on a phone shelf
VIEWS = ["greyscale", "protanopia", "deuteranopia", "tritanopia"]
CVD = {"protanopia": "protanomaly", "deuteranopia": "deuteranomaly", "tritanopia": "tritanomaly"}


def shelf_colour(assets):
    """The mean colour of the shelf's back panel: the goods are seen against it."""
    back = Image.open(os.path.join(assets, "Textures", "Board", "ShelfBack.png")).convert("RGBA")
    pixels = numpy.asarray(back, dtype=numpy.float64) / 255
    opaque = pixels[..., 3] > 0.5
    return pixels[opaque][:, :3].mean(axis=0)


def load(path, background):
    picture = Image.open(path).convert("RGBA").resize((SIZE, SIZE), Image.LANCZOS)
    rgba = numpy.asarray(picture, dtype=numpy.float64) / 255
    alpha = rgba[..., 3:4]
    return rgba[..., :3] * alpha + background * (1 - alpha)


def views(rgb):
    """The picture in CAM02-UCS as each view sees it; greyscale keeps the lightness alone."""
    seen = {}
    normal = cspace_convert(rgb, "sRGB1", "CAM02-UCS")
    seen["greyscale"] = normal[..., :1]
    for view, model in CVD.items():
        simulated = cspace_convert(rgb, {"name": "sRGB1+CVD", "cvd_type": model, "severity": 100}, "sRGB1")
        seen[view] = cspace_convert(numpy.clip(simulated, 0, 1), "sRGB1", "CAM02-UCS")
    return seen


def similarity(a, b):
    return structural_similarity(a, b, channel_axis=2, data_range=100.0, gaussian_weights=True, sigma=1.5)


def goods_ids(assets):
    with open(os.path.join(assets, "Tables", "ItemConfigDesign.csv"), newline="") as table:
        return [(int(row["ID"]), row["Name"]) for row in csv.DictReader(table)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default="assets")
    parser.add_argument("--report", type=int, default=0, help="also print the N most alike pairs")
    args = parser.parse_args()

    background = shelf_colour(args.assets)
    goods = goods_ids(args.assets)
    seen = {}
    for goods_id, _ in goods:
        path = os.path.join(args.assets, "Textures", "NewItems", f"{goods_id}.png")
        if not os.path.exists(path):
            print(f"fault: goods {goods_id}: no picture {path}")
            return 1
        seen[goods_id] = views(load(path, background))
    names = dict(goods)
    scores = []
    for (a, _), (b, _) in itertools.combinations(goods, 2):
        view, score = max(((v, similarity(seen[a][v], seen[b][v])) for v in VIEWS), key=lambda p: p[1])
        scores.append((score, a, b, view))
    scores.sort(reverse=True)
    failing = [s for s in scores if s[0] >= THRESHOLD]
    for score, a, b, view in failing:
        print(f"fault: goods {a} ({names[a]}) and {b} ({names[b]}) look alike in {view}: SSIM {score:.3f}")
    for score, a, b, view in scores[: args.report]:
        print(f"{score:.3f}  {view:<12} {a} ({names[a]}) / {b} ({names[b]})")
    print(f"{len(scores)} pairs of {len(goods)} goods in {len(VIEWS)} views; {len(failing)} at SSIM {THRESHOLD} or above")
    return 1 if failing else 0


if __name__ == "__main__":
    sys.exit(main())
