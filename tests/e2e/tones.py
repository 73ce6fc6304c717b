#!/usr/bin/env python3
"""Tells the tones in a recording of raw 16-bit mono samples at 44100 Hz.

Prints three numbers: the tones heard one after another (onsets: sound after at least 30 ms of
quiet), the number of wrong-key beeps the sound adds up to (its sounding time over a beep's
90 ms, rounded: beeps that follow one another closely run into one sound, but keep their
length), and the seconds of quiet since the last sound (since the start if there was none).
"""

import array
import sys

RATE = 44100
WINDOW = RATE // 1000  # 1 ms
LOUD = 1500  # peak in a window; a beep's is 9000, quiet is 0
GAP_MS = 30
BEEP_MS = 90


def main():
    with open(sys.argv[1], "rb") as f:
        raw = f.read()
    samples = array.array("h")
    samples.frombytes(raw[: len(raw) // 2 * 2])
    if sys.byteorder != "little":
        samples.byteswap()
    onsets = 0
    sounding_ms = 0
    quiet_ms = GAP_MS
    for start in range(0, len(samples) - WINDOW + 1, WINDOW):
        window = samples[start : start + WINDOW]
        if max(max(window), -min(window)) > LOUD:
            if quiet_ms >= GAP_MS:
                onsets += 1
            sounding_ms += 1
            quiet_ms = 0
        else:
            quiet_ms += 1
    if onsets == 0:
        quiet_ms = len(samples) // WINDOW
    print(onsets, round(sounding_ms / BEEP_MS), f"{quiet_ms / 1000:.3f}")


if __name__ == "__main__":
    main()
