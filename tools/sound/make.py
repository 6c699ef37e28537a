#!/usr/bin/env python3
"""Makes the .ogg files under assets/sound/ from the recipes and scores beside them, and measures them."""

import argparse
import sys
import tomllib
from concurrent.futures import ProcessPoolExecutor
from fnmatch import fnmatch
from functools import partial
from pathlib import Path

import dsp
import effects
import music
import programs

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sound"
_HIGHEST_PEAK = -9  # dB; the encoder may overshoot the ceiling a little
_LARGEST_OFFSET = 0.002
_LARGEST_EDGE = 0.004


def read_catalogue():
    """Gives every sound's recipe or score by its name, such as "hero/jump"."""
    catalogue = {f"music/{path.stem}": _read(path) for path in sorted(SOUNDS.glob("music/*.toml"))}
    for path in sorted(SOUNDS.glob("*/recipes.toml")):
        catalogue |= {f"{path.parent.name}/{name}": recipe for name, recipe in _read(path).items()}
    return catalogue


def make(name, recipe):
    if _is_music(name):
        programs.encode(music.render(name, **recipe), 2, _file(name))
    else:
        programs.encode(effects.render(name, _read(SOUNDS / "layers.toml"), **recipe), 1, _file(name))


def measure(name):
    """Gives a line of figures for the encoded file, and its faults."""
    channels = programs.decode(_file(name))
    peak = dsp.decibels(max(map(dsp.peak, channels)))
    loudness = dsp.decibels(dsp.loudness(channels[0]))
    checks = {
        "too little headroom": peak > _HIGHEST_PEAK,
        "off centre": any(abs(sum(c) / len(c)) > _LARGEST_OFFSET for c in channels),
        "clicks at an end": any(map(_has_seam if _is_music(name) else _has_edge, channels)),
    }
    figures = f"{len(channels[0]) / dsp.RATE:6.2f} s  peak {peak:5.1f} dB  loudest {loudness:5.1f} dB"
    return figures, [fault for fault, found in checks.items() if found]


def _has_edge(signal):
    return max(abs(signal[0]), abs(signal[-1])) > _LARGEST_EDGE


def _has_seam(signal):
    """Whether the step from the end to the start is larger than those around it."""
    steps = [abs(signal[i] - signal[i - 1]) for i in range(-200, 200) if i != 0]
    return abs(signal[0] - signal[-1]) > max(*steps, _LARGEST_EDGE)


def _process(check_only, name, recipe):
    try:
        if not check_only:
            make(name, recipe)
        return measure(name)
    except (KeyError, TypeError, ValueError, OSError) as error:
        return "", [f"{type(error).__name__}: {error}"]


def _is_music(name):
    return name.startswith("music/")


def _file(name):
    return SOUNDS / f"{name}.ogg"


def _read(path):
    try:
        return tomllib.loads(path.read_text())
    except tomllib.TOMLDecodeError as error:
        sys.exit(f"{path}: {error}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="*", default=["*"], help="which sounds: hero/jump, 'boss/*'")
    parser.add_argument("--check", action="store_true", help="only measure the files that are there")
    parser.add_argument("--jobs", type=int, default=4, help="how many to make at once")
    options = parser.parse_args()

    catalogue = read_catalogue()
    names = [name for name in catalogue if any(fnmatch(name, p) for p in options.patterns)]
    if not names:
        parser.error("no sound has such a name")
    failed = False
    with ProcessPoolExecutor(options.jobs) as pool:
        results = pool.map(partial(_process, options.check), names, map(catalogue.get, names))
        for name, (figures, faults) in zip(names, results):
            print(f"{name:20}{figures}", *faults, sep="  FAULT: ")
            failed |= bool(faults)
    return int(failed)


if __name__ == "__main__":
    sys.exit(main())
