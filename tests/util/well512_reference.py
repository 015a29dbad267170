#!/usr/bin/env python3
"""Independent reference of Tamsel::Random (written from the algorithm text): WELL512a, Lomont's 32-bit
form, seeded with state[0] = seed and state[i] = state[i-1] * 47 mod 2^32, index 0.

Written from the algorithm text only, not from the C++ source. Prints the first raw draws of a
seed and a few reductions; the numbers in random_test.cpp come from this script:

    python3 tests/util/well512_reference.py 1 8
"""
import sys

M32 = 0xFFFFFFFF


class Well512:
    def __init__(self, seed):
        assert seed != 0, "seed 0 means a time-based seed; give a fixed one"
        self.state = [0] * 16
        self.state[0] = seed & M32
        for i in range(1, 16):
            self.state[i] = (self.state[i - 1] * 47) & M32
        self.index = 0

    def next(self):
        s = self.state
        i = self.index
        a = s[i]
        c = s[(i + 13) & 15]
        b = (a ^ c ^ ((a << 16) & M32) ^ ((c << 15) & M32)) & M32
        c = s[(i + 9) & 15]
        c = (c ^ (c >> 11)) & M32
        a = (b ^ c) & M32
        s[i] = a
        d = (a ^ ((a << 5) & 0xDA442D24)) & M32
        i = (i + 15) & 15
        self.index = i
        a = s[i]
        s[i] = (a ^ b ^ d ^ ((a << 2) & M32) ^ ((b << 18) & M32) ^ ((c << 28) & M32)) & M32
        return s[i]


def to_i32(v):
    v &= M32
    return v - (1 << 32) if v & 0x80000000 else v


def next_max(r, mx):
    """Next(max): r mod max on unsigned 32-bit values; r itself for max 0."""
    m = mx & M32
    return r if m == 0 else r % m


def next_range(r, lo_in, hi_in):
    """Next(min, max): lo + (r mod range), range the 32-bit wrapped signed difference."""
    lo, hi = min(lo_in, hi_in), max(lo_in, hi_in)
    rng = to_i32(hi - lo)
    if rng == 0:
        return to_i32(lo + r)
    # Remainder with the sign of the dividend (r >= 0), so r % |range|.
    rem = r % abs(rng)
    return to_i32(lo + rem)


def main():
    seed = int(sys.argv[1]) if len(sys.argv) > 1 else 1
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 8
    g = Well512(seed)
    print("state after seeding:", ", ".join(str(v) for v in g.state[:4]), "...")
    raws = [g.next() for _ in range(count)]
    print("raw draws:", ", ".join("0x%08Xu" % r for r in raws))
    print("index after:", g.index)
    print("Next(10) of these draws:", [next_max(r, 10) for r in raws])
    print("Next(-1) as int32:", [to_i32(next_max(r, -1)) for r in raws])
    print("Next(-5, 7):", [next_range(r, -5, 7) for r in raws])
    print("Next(INT32_MIN, INT32_MAX):", [next_range(r, -2**31, 2**31 - 1) for r in raws])
    print("Next(3, 3):", [next_range(r, 3, 3) for r in raws])
    g2 = Well512(seed)
    items = [0, 1]
    k = next_max(g2.next(), 2)
    n = 1
    items[k], items[n] = items[n], items[k]
    print("Shuffle([0, 1]) with a fresh generator: k =", k, "->", items)
    g3 = Well512(12345)
    print("seed 12345 raw draws:", ", ".join("0x%08Xu" % g3.next() for _ in range(4)))


if __name__ == "__main__":
    main()
