"""What a layer of an effect is made from. A source's keyword arguments are the recipe's keys."""

import math

import dsp
import notation
import programs


def tone(count, random, *, pitch, wave="sine", vibrato=(0, 0), fm=(0, 0)):
    """An oscillator. `vibrato` is [hertz, semitones] and `fm` is [ratio, depth]."""
    shape = {"sine": _sine, "saw": _saw, "square": _square}[wave]
    signal, cycles = [], 0.0
    for i, hertz in enumerate(dsp.glide(pitch, count)):
        step = hertz * 2 ** (vibrato[1] * _sine(vibrato[0] * i / dsp.RATE) / 12) / dsp.RATE
        cycles += step
        signal.append(shape((cycles + fm[1] * _sine(cycles * fm[0]) / math.tau) % 1, step))
    return signal


def noise(count, random):
    """White noise, for the layer's filters to carve."""
    return [random.gauss(0, 1) for _ in range(count)]


def ring(count, random, *, pitch, partials):
    """A struck object: `partials` are multiples of `pitch`, the later ones dying sooner."""
    signal = [0.0] * count
    for order, ratio in enumerate(partials):
        step, phase = pitch * ratio / dsp.RATE, random.random()
        for i in range(count):
            signal[i] += _sine(phase + step * i) * math.exp(-1.5 * order * i / count) / (1 + order / 2)
    return signal


def grains(count, random, *, rate, spread, ring_time):
    """Scattered knocks, `rate` a second, pitched within `spread`: rubble, embers, coins, chains."""
    signal = [0.0] * count
    start, size = 0, dsp.frames(ring_time)
    while start < count:
        step = spread[0] * (spread[1] / spread[0]) ** random.random() / dsp.RATE
        strength = random.uniform(0.3, 1)
        for i in range(min(size, count - start)):
            knock = _sine(step * i) + 0.5 * _sine(step * i * 1.59)
            signal[start + i] += strength * knock * (1 - i / size) ** 4
        start += dsp.frames(random.uniform(0.2, 1.8) / rate)
    return signal


def voice(count, random, *, pitch, formants, rough=0.1, breath=0.2):
    """A throat: uneven pulses and breath through `formants`, each of which may glide."""
    throat, phase, wander, strength, weak = [], 0.0, 1.0, 1.0, False
    for hertz in dsp.glide(pitch, count):
        step = hertz * wander / dsp.RATE
        phase += step
        if phase >= 1:
            # Weakening every other pulse adds the octave below that makes a growl.
            phase, weak = phase - 1, not weak
            wander = 1 + rough * random.uniform(-0.2, 0.2)
            strength = 1 - rough * (0.5 * weak + 0.5 * random.random())
        throat.append(strength * _saw(phase, step) + breath * random.gauss(0, 1) * (1.3 - phase))
    signal = dsp.silence(count)
    for order, formant in enumerate(formants):
        dsp.mix_into(signal, dsp.filtered(throat, "band", formant, 4 + 2 * order), factor=(-1) ** order)
    return dsp.filtered(signal, "low", 5000)


def notes(count, random, *, program, play):
    """A General MIDI instrument playing a line whose lengths are in seconds."""
    played, _ = notation.read_line(play)
    stereo = programs.perform(program, played, beat=1.0, tail=count / dsp.RATE)
    return [left + right for left, right in zip(stereo[0 : 2 * count : 2], stereo[1::2])]


SOURCES = {source.__name__: source for source in (tone, noise, ring, grains, voice, notes)}


def _sine(phase, step=0.0):
    return math.sin(math.tau * phase)


def _saw(phase, step):
    """The jump is rounded over two samples, or it would alias."""
    value = 2 * phase - 1
    if phase < step:
        return value + (1 - phase / step) ** 2
    if phase > 1 - step:
        return value - (1 - (1 - phase) / step) ** 2
    return value


def _square(phase, step):
    return _saw(phase, step) - _saw((phase + 0.5) % 1, step)
