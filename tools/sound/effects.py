"""Makes a mono effect from its recipe. The keyword arguments here are the recipe's keys."""

import math
from random import Random

import dsp
import programs
from sources import SOURCES

CEILING = -11  # dB; leaves room for several effects at once over the music
_TAIL_FLOOR = -42  # dB below the peak
_EDGE = 0.002  # seconds; the shortest rise that does not click
_FADE_OUT = 0.2  # of the length


def render(name, stock, *, loudness, layers, room=None):
    """`stock` holds the layers that recipes build on; `room` is [size, dB]."""
    mix = dsp.silence(0)
    for index, layer in enumerate(layers):
        keys = dict(layer)
        base = stock[keys.pop("like")] if "like" in keys else {}
        _add_layer(mix, Random(f"{name} {index}"), **(base | keys))
    if room:
        dsp.mix_into(mix, programs.reverberation(mix, 1, room[0]), factor=dsp.gain(room[1]))
    mix = dsp.trimmed(dsp.filtered(mix, "high", 35), dsp.gain(_TAIL_FLOOR))
    mix = dsp.limited(dsp.scaled(mix, dsp.gain(loudness) / dsp.loudness(mix)), dsp.gain(CEILING))
    # The encoder smears a sharp attack a little ahead of itself, which needs somewhere to go.
    lead_in = [0.0] * dsp.frames(2 * _EDGE)
    return lead_in + dsp.enveloped(mix, _EDGE, (1 - _FADE_OUT) * len(mix) / dsp.RATE, 1)


def _add_layer(mix, random, *, source, length, at=0, db=0, attack=_EDGE, hold=0, fall=2.5,
               low=None, high=None, band=None, q=1.0, drive=0, flutter=None, **source_keys):
    signal = SOURCES[source](dsp.frames(length), random, **source_keys)
    if band:
        # Twice, since one pass lets too much hiss by.
        signal = dsp.filtered(dsp.filtered(signal, "band", band, q), "band", band, q / 2)
    if flutter:
        signal = _fluttered(signal, *flutter)
    signal = dsp.enveloped(signal, attack, hold, fall)
    if drive:
        signal = dsp.saturated(signal, drive)
    for kind, cutoff in (("low", low), ("high", high)):
        if cutoff:
            signal = dsp.filtered(signal, kind, cutoff)
    # Layers are levelled first, so that `db` means the same for every source.
    dsp.mix_into(mix, signal, dsp.frames(at), dsp.gain(db) / dsp.loudness(signal, 0.03))


def _fluttered(signal, hertz, depth):
    step = math.pi * hertz / dsp.RATE
    return [sample * (1 - depth * math.sin(step * i) ** 2) for i, sample in enumerate(signal)]
