"""Reads lines of notes such as "D4:1.5 A3:.5 D4:1 F4+A4! | r:4". See docs/sound.md."""

import re
from typing import NamedTuple

_LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_THIRDS = {"": 4, "m": 3, "sus": 5}
_VELOCITIES = {"!": 116, "": 96, "?": 74}
_DRUMS = {"kick": 36, "snare": 38, "floor": 41, "low": 45, "high": 48, "crash": 57, "tambourine": 54}


class Note(NamedTuple):
    start: float
    length: float
    key: int
    velocity: int


class Chord(NamedTuple):
    root: int
    third: int

    def keys(self, word, lowest):
        """The keys for a degree of this chord, or for "chord", in the octave above `lowest`."""
        if word == "chord":
            return [lowest + (self.root + step - lowest) % 12 for step in (0, self.third, 7)]
        steps = {"1": 0, "3": self.third, "5": 7, "8": 12, "10": 12 + self.third, "12": 19, "15": 24}
        return [lowest + (self.root - lowest) % 12 + steps[word]]


def read_key(name):
    letter, accidental, octave = _match(r"([A-G])([#b]?)(\d)", name)
    return 12 * (int(octave) + 1) + _LETTERS[letter] + _ACCIDENTALS[accidental]


def read_chord(name):
    letter, accidental, quality = _match(r"([A-G])([#b]?)(m|sus|)", name)
    return Chord(_LETTERS[letter] + _ACCIDENTALS[accidental], _THIRDS[quality])


def read_line(text, start=0.0, bar=None, chord_keys=None):
    """Gives the notes and the time at which they end. `chord_keys(word, time)` reads degrees."""
    notes, time, length = [], start, 1.0
    for token in text.split():
        if token == "|":
            if bar and abs(time / bar - round(time / bar)) > 1e-6:
                raise ValueError(f"a bar line falls at beat {time:g} of: {text}")
            continue
        words, accent, new_length = _match(r"([\w#+]+)([!?]?)(?::([\d.]+))?", token)
        length = float(new_length or length)
        for word in words.split("+"):
            notes += [Note(time, length, key, _VELOCITIES[accent]) for key in _keys(word, time, chord_keys)]
        time += length
    return notes, time


def _keys(word, time, chord_keys):
    if word == "r":
        return []
    if word in _DRUMS:
        return [_DRUMS[word]]
    if chord_keys and (word == "chord" or word.isdigit()):
        return chord_keys(word, time)
    return [read_key(word)]


def _match(pattern, text):
    found = re.fullmatch(pattern, text)
    if not found:
        raise ValueError(f"cannot read '{text}'")
    return found.groups()
