"""Signal arithmetic. A signal is a sequence of floats, full scale being 1."""

import math
from array import array
from itertools import accumulate

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def silence(count):
    return array("f", bytes(4 * count))


def peak(signal):
    return max(map(abs, signal))


def scaled(signal, factor):
    return array("f", (sample * factor for sample in signal))


def mix_into(mix, signal, start=0, factor=1.0):
    """Adds `signal` to `mix` from the sample `start`, lengthening `mix` as needed."""
    end = start + len(signal)
    mix.extend(silence(max(0, end - len(mix))))
    mix[start:end] = array("f", (a + b * factor for a, b in zip(mix[start:end], signal)))


def glide(points, count):
    """Spreads one frequency, or a list of them, over `count` samples, evenly in pitch."""
    if not isinstance(points, list):
        return [points] * count
    values = []
    for i in range(count):
        index, part = divmod(i * (len(points) - 1), count)
        values.append(points[index] * (points[index + 1] / points[index]) ** (part / count))
    return values


def filtered(signal, kind, cutoff, q=0.7):
    """A state-variable filter ("low", "band" or "high") that stays stable while it sweeps."""
    output = ("low", "band", "high").index(kind)
    result = []
    band_state = low_state = 0.0
    for sample, hertz in zip(signal, glide(cutoff, len(signal))):
        g = math.tan(math.pi * hertz / RATE)
        high = (sample - (1 / q + g) * band_state - low_state) / (1 + g * (g + 1 / q))
        band = g * high + band_state
        low = g * band + low_state
        band_state, low_state = g * high + band, g * band + low
        result.append((low, band / q, high)[output])
    return result


def saturated(signal, drive):
    """Adds overtones, which let a deep sound be heard on a small speaker."""
    factor = drive / peak(signal)
    return [math.tanh(sample * factor) for sample in signal]


def enveloped(signal, attack, hold, fall):
    """Rises for `attack` seconds, holds, then dies by the end: the higher `fall`, the sooner."""
    rise, top, last = frames(attack), frames(attack + hold), len(signal) - 1
    if top >= last:
        raise ValueError("attack and hold leave the layer no time to die away")

    def level(i):
        if i < rise:
            return math.sin(math.pi / 2 * i / rise) ** 2
        return 1.0 if i < top else ((last - i) / (last - top)) ** fall

    return [sample * level(i) for i, sample in enumerate(signal)]


def loudness(signal, window=0.1):
    """The RMS of the loudest `window` seconds, discounting the bass as the ear does."""
    size = frames(window)
    energy = [0.0] * size + list(accumulate(s * s for s in filtered(signal, "high", 120, 0.5)))
    return math.sqrt(max(b - a for a, b in zip(energy, energy[size:])) / size)


def limited(signal, ceiling):
    """Rounds off the peaks below `ceiling`; the lower two thirds of the range pass unchanged."""
    knee, room = ceiling * 2 / 3, ceiling / 3

    def bend(sample):
        over = abs(sample) - knee
        return sample if over <= 0 else math.copysign(knee + room * math.tanh(over / room), sample)

    return array("f", map(bend, signal))


def trimmed(signal, floor):
    """Cuts off the tail that lies below `floor` times the peak."""
    threshold = peak(signal) * floor
    return signal[: max(i for i, sample in enumerate(signal) if abs(sample) > threshold) + 1]


def looped(signal, count):
    """Lays whatever rings on after `count` samples over the start, so that a loop has no seam."""
    loop = silence(count)
    for start in range(0, len(signal), count):
        mix_into(loop, signal[start : start + count])
    return loop
