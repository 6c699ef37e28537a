"""Makes a seamless stereo loop from a score. The keyword arguments here are the score's keys."""

import math
from array import array
from collections import defaultdict
from random import Random

import dsp
import notation
import programs

CEILING = -11  # dB
_BAR = 4  # beats
_TAIL = 4  # seconds for the last notes to ring out
_UNEVENNESS = 5  # in MIDI velocity, so that repeated notes don't sound mechanical


def render(name, *, tempo, loudness, room, order, players, sections):
    notes, beats = _arrange(order, players, sections)
    beat, random = 60 / tempo, Random(name)
    count = 2 * dsp.frames(beats * beat)
    mix, send = dsp.silence(0), dsp.silence(0)
    for player, keys in players.items():
        _add_player(mix, send, notes[player], beat, count, random, **keys)
    dsp.mix_into(mix, programs.reverberation(send, 2, room))
    for channel in (0, 1):
        mix[channel::2] = array("f", dsp.filtered(mix[channel::2], "high", 35))
    loop = dsp.looped(mix, count)
    return dsp.limited(dsp.scaled(loop, dsp.gain(loudness) / _level(loop)), dsp.gain(CEILING))


def _arrange(order, players, sections):
    """Gives each player's notes for the whole piece, and its length in beats."""
    notes, start = defaultdict(list), 0
    for name in order:
        lines = dict(sections[name])
        lines = sections.get(lines.get("like"), {}) | lines
        lines.pop("like", None)
        bars = [[notation.read_chord(c) for c in bar.split()] for bar in lines.pop("chords").split("|")]
        force = lines.pop("force", 1.0)
        for player, line in lines.items():
            lowest = notation.read_key(players[player].get("lowest", "C3"))
            notes[player] += [
                note._replace(start=start + note.start, velocity=note.velocity * force)
                for note in _fill(line, bars, lowest)
            ]
        start += _BAR * len(bars)
    return notes, start


def _fill(line, bars, lowest):
    """Repeats `line` to the end of the section, following its chords."""
    end = _BAR * len(bars)

    def chord_keys(word, time):
        chords = bars[int(time // _BAR) % len(bars)]
        return chords[int(time % _BAR * len(chords) / _BAR)].keys(word, lowest)

    notes, time = [], 0.0
    while line and time < end:
        more, time = notation.read_line(line, time, _BAR, chord_keys)
        notes += more
    if time > end:
        raise ValueError(f"this line does not fit its section's {len(bars)} bars: {line}")
    return notes


def _add_player(mix, send, notes, beat, count, random, *, program, db,
                pan=0.0, echo=-6, gate=1.0, early=0.0, lowest=None):
    played = [
        note._replace(
            length=note.length * gate,
            velocity=min(127, round(note.velocity + random.uniform(-_UNEVENNESS, _UNEVENNESS))),
        )
        for note in notes
    ]
    stem = dsp.looped(programs.perform(program, played, beat, _TAIL, pan), count)
    shift = 2 * dsp.frames(early)
    stem = stem[shift:] + stem[:shift]
    factor = dsp.gain(db) / _level(stem)
    dsp.mix_into(mix, stem, factor=factor)
    dsp.mix_into(send, stem, factor=factor * dsp.gain(echo))


def _level(stereo):
    """The RMS while the signal sounds: rests don't count, so `db` is a player's place in the mix."""
    size = 2 * dsp.frames(0.4)
    powers = [sum(s * s for s in stereo[i : i + size]) / size for i in range(0, len(stereo), size)]
    floor = max(powers) / 30
    sounding = [power for power in powers if power > floor]
    return math.sqrt(sum(sounding) / len(sounding))
