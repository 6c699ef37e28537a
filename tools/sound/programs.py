"""The two outside programs: FluidSynth plays notes; sox adds rooms, encodes and decodes."""

import os
import struct
import subprocess
import tempfile
from array import array
from pathlib import Path

import dsp

SOUND_FONT = Path(os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2"))
_KITS = {"standard kit": 0, "orchestra kit": 48}
_DRUM_CHANNEL = 9
_TICKS_A_SECOND = 2000


def perform(program, notes, beat, tail, pan=0.0):
    """Plays `notes` dry on a General MIDI program (1 to 128) or a kit. Gives interleaved stereo."""
    if not SOUND_FONT.exists():
        raise FileNotFoundError(f"{SOUND_FONT}: install fluid-soundfont-gm, or set SOUND_FONT")
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "notes.mid"), Path(folder, "notes.raw")
        midi.write_bytes(_midi_file(program, notes, beat, tail, pan))
        options = f"-niq -R0 -C0 -g0.5 -r{dsp.RATE} -Traw -Ofloat -o synth.dynamic-sample-loading=1"
        _run(["fluidsynth", *options.split(), "-F", raw, SOUND_FONT, midi])
        return array("f", raw.read_bytes())


def reverberation(signal, channels, size):
    """Only the echoes of `signal`, in a room whose `size` runs from 0 to 100."""
    # sox clips at full scale, so the signal passes through it well below that.
    headroom = 0.1 / dsp.peak(signal)
    depth = 100 if channels == 2 else 0
    effects = f"pad 0 4 highpass 180 reverb -w {size} 55 100 {depth} 12".split()
    wet = _run(["sox", *_raw(channels), *_raw(channels), *effects], dsp.scaled(signal, headroom))
    return dsp.scaled(array("f", wet), 1 / headroom)


def encode(signal, channels, path):
    # -R fixes the stream's serial number, so an unchanged recipe gives an unchanged file.
    _run(["sox", "-R", *_raw(channels), "-C", "5", "--comment", "", path], signal)


def decode(path):
    """Gives the channels of a sound file."""
    count = int(_run(["sox", "--info", "-c", path]))
    signal = array("f", _run(["sox", path, *_raw(count)]))
    return [signal[channel::count] for channel in range(count)]


def _raw(channels):
    return ["-t", "f32", "-r", str(dsp.RATE), "-c", str(channels), "-"]


def _run(command, signal=()):
    result = subprocess.run(command, input=array("f", signal).tobytes(), capture_output=True)
    if result.returncode != 0:
        raise OSError(f"{command[0]}: {result.stderr.decode().strip()}")
    return result.stdout


def _midi_file(program, notes, beat, tail, pan):
    channel, number = (_DRUM_CHANNEL, _KITS[program]) if program in _KITS else (0, program - 1)
    events = [(0, [0xC0 | channel, number]), (0, [0xB0 | channel, 10, round(64 + 63 * pan)])]
    for note in notes:
        start, end = (round(t * beat * _TICKS_A_SECOND) for t in (note.start, note.start + note.length))
        events.append((start, [0x90 | channel, note.key, note.velocity]))
        events.append((end - 1, [0x80 | channel, note.key, 0]))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + round(tail * _TICKS_A_SECOND), [0xFF, 0x2F, 0]))

    track, now = bytearray(), 0
    for tick, message in events:
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    # A file that names no tempo has two quarter notes a second.
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, _TICKS_A_SECOND // 2)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def _variable_length(number):
    digits = [number & 0x7F]
    while number := number >> 7:
        digits.insert(0, 0x80 | number & 0x7F)
    return bytes(digits)
