/*
 * Turns one Sound into mono samples and packs samples as WAV bytes. synthesise sends the sound to
 * music or effect, and both describe their tones as Voice values that render adds into one growing
 * buffer, so overlapping voices simply sum. Those sums may pass 1, so synthesise scales the
 * finished clip to a fixed peak, ready for wavBytes to quantise. All randomness comes from seeds
 * worked out from the sound's own fields, so changing the order or number of draws changes the
 * clip.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A fixed-seed generator, so every run writes the same clips.
class Lcg {
public:
    // Neighbouring seeds such as 101 and 102 land far apart in the state. The arithmetic wraps at
    // 32 bits, which is well defined for unsigned values.
    explicit Lcg(uint32_t seed) : s_(seed * 2654435761u + 12345u) {}
    double next() {
        s_ = s_ * 1664525u + 1013904223u;
        // Takes the top 24 bits, as the low bits of such a generator repeat quickly. The result
        // runs from 0 to just under 1, never 1 itself.
        return (s_ >> 8) / 16777216.0;
    }
    double noise() { return next() * 2.0 - 1.0; }

private:
    uint32_t s_;
};

// Callers fill this by position, so moving or inserting a field silently changes the clips.
// Click's {0.05, 1800, 1200, 0.9, 0.001, 60, 1, 0, 0.5} is 50 ms gliding from 1800 to 1200 Hz, 90%
// pitched, 1 ms attack, decay 60, square wave, no vibrato, gain 0.5.
struct Voice {
    double seconds = 0.2;
    // Keep both above zero, even for pure noise, because the glide works on their ratio.
    double f0 = 440, f1 = 440;  // pitch glides from f0 to f1
    double tone = 1.0;          // share of the pitched part; the rest is noise
    double attack = 0.005;      // seconds
    double decay = 8.0;         // exponential decay rate per second
    int wave = 0;               // 0 sine, 1 square, 2 triangle
    double vibrato = 0;         // Hz
    double gain = 0.8;
};

// Every shape is derived from sin(phase), so the phase may grow without being wrapped. The square
// sits at 0.6 either side of zero, while the sine and triangle reach 1.
double osc(int wave, double phase) {
    switch (wave) {
        case 1: return std::sin(phase) >= 0 ? 0.6 : -0.6;
        case 2: return 2.0 / kPi * std::asin(std::sin(phase));
        default: return std::sin(phase);
    }
}

// Mixes one voice into out from start seconds on, keeping what is already there. The generator is
// local, so a voice's noise depends on its seed alone.
void render(std::vector<float>& out, const Voice& v, double start, uint32_t seed) {
    Lcg rng(seed);
    const size_t from = static_cast<size_t>(start * kSampleRate);
    const size_t n = static_cast<size_t>(v.seconds * kSampleRate);
    if (out.size() < from + n) out.resize(from + n, 0.0f);
    double phase = 0, low = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double k = t / v.seconds;
        // The pitch moves by equal ratios in equal times: 1800 to 1200 Hz passes about 1470
        // halfway, not 1500. Equal ends give a steady note.
        double f = v.f0 * std::pow(v.f1 / v.f0, k);
        if (v.vibrato > 0) f *= 1.0 + 0.03 * std::sin(2 * kPi * v.vibrato * t);
        // Phase is summed sample by sample because f changes; multiplying the current f by t would
        // give the wrong pitch during a glide.
        phase += 2 * kPi * f / kSampleRate;
        // Noise is smoothed so hits sound like thumps rather than hiss.
        low += (rng.noise() - low) * 0.35;
        // Linear attack, exponential decay, then a ramp to zero over the last 5 ms, so a voice
        // that is still loud does not stop with a click. At 2 ms before the end the ramp stands at
        // 0.4.
        const double env = std::min(1.0, t / v.attack) * std::exp(-v.decay * t) * std::min(1.0, (v.seconds - t) * 200);
        const double s = v.tone * osc(v.wave, phase) + (1.0 - v.tone) * low * 1.6;
        out[from + i] += static_cast<float>(s * env * v.gain);
    }
}

std::vector<float> effect(Clip clip, uint32_t seed) {
    std::vector<float> out;
    // Each voice takes the next seed, so repeated hits with equal settings still differ in their
    // noise.
    auto add = [&](Voice v, double at = 0) { render(out, v, at, seed++); };
    switch (clip) {
        case Clip::Click: add({0.05, 1800, 1200, 0.9, 0.001, 60, 1, 0, 0.5}); break;
        case Clip::Menu:
            add({0.09, 600, 900, 0.9, 0.002, 30, 2, 0, 0.6});
            add({0.08, 900, 1350, 0.9, 0.002, 30, 2, 0, 0.4}, 0.05);
            break;
        case Clip::Punch: add({0.14, 160, 70, 0.3, 0.002, 25, 0, 0, 0.9}); break;
        case Clip::PunchFast:
            add({0.08, 200, 90, 0.3, 0.001, 40, 0, 0, 0.8});
            add({0.08, 220, 90, 0.3, 0.001, 40, 0, 0, 0.8}, 0.08);
            break;
        case Clip::Combo:
            for (int i = 0; i < 3; ++i) add({0.09, 180.0 + i * 30, 80, 0.3, 0.001, 35, 0, 0, 0.8}, i * 0.09);
            break;
        case Clip::Heavy: add({0.3, 110, 40, 0.35, 0.003, 12, 0, 0, 1.0}); break;
        case Clip::Charge: add({0.45, 220, 880, 0.7, 0.05, 3, 2, 6, 0.5}); break;
        case Clip::Slash: add({0.18, 3000, 800, 0.1, 0.01, 18, 0, 0, 0.7}); break;
        // clang-format off
        case Clip::SlashHeavy: add({0.28, 2400, 500, 0.12, 0.01, 10, 0, 0, 0.85}); add({0.2, 120, 60, 0.4, 0.002, 18, 0, 0, 0.6}, 0.05); break;
        case Clip::Spin: for (int i = 0; i < 4; ++i) add({0.12, 2600, 900, 0.1, 0.01, 20, 0, 0, 0.6}, i * 0.08); break;
        case Clip::Finish: add({0.5, 660, 330, 0.6, 0.005, 5, 1, 0, 0.5}); add({0.3, 90, 50, 0.3, 0.002, 10, 0, 0, 0.8}); break;
        // clang-format on
        case Clip::Kick: add({0.16, 140, 60, 0.4, 0.002, 22, 0, 0, 0.9}); break;
        case Clip::Fire: add({0.5, 300, 200, 0.15, 0.03, 5, 0, 0, 0.7}); break;
        case Clip::Zap: add({0.3, 1400, 300, 0.5, 0.002, 9, 1, 30, 0.45}); break;
        case Clip::Whirl: add({0.5, 500, 1200, 0.5, 0.02, 4, 2, 12, 0.5}); break;
        case Clip::Hit: add({0.12, 250, 100, 0.35, 0.001, 30, 0, 0, 0.9}); break;
        case Clip::Bullet: add({0.1, 900, 200, 0.3, 0.001, 35, 1, 0, 0.6}); break;
        case Clip::Shot: add({0.22, 200, 60, 0.15, 0.001, 16, 0, 0, 1.0}); break;
        case Clip::Wing:
            add({0.6, 400, 1000, 0.6, 0.05, 4, 2, 8, 0.5});
            add({0.4, 1000, 1500, 0.5, 0.05, 6, 0, 0, 0.3}, 0.2);
            break;
        case Clip::Cannon: add({0.6, 90, 35, 0.2, 0.002, 6, 0, 0, 1.0}); break;
        // clang-format off
        case Clip::Burst: for (int i = 0; i < 5; ++i) add({0.1, 220, 70, 0.2, 0.001, 30, 0, 0, 0.8}, i * 0.07); break;
        case Clip::Open: add({0.35, 300, 600, 0.6, 0.01, 6, 2, 0, 0.5}); add({0.3, 900, 1200, 0.8, 0.01, 8, 0, 0, 0.4}, 0.15); break;
        // Each note is 1.25 times the last: 440, 550, 687.5, then about 859 Hz.
        case Clip::Upgrade: for (int i = 0; i < 4; ++i) add({0.18, 440.0 * std::pow(1.25, i), 440.0 * std::pow(1.25, i), 0.9, 0.004, 10, 2, 0, 0.5}, i * 0.08); break;
        // clang-format on
        case Clip::Success:
            add({0.2, 523, 523, 0.95, 0.005, 6, 2, 0, 0.5});
            add({0.2, 659, 659, 0.95, 0.005, 6, 2, 0, 0.5}, 0.12);
            add({0.45, 784, 784, 0.95, 0.005, 4, 2, 0, 0.55}, 0.24);
            break;
        case Clip::Fail:
            add({0.25, 330, 300, 0.9, 0.005, 6, 1, 0, 0.4});
            add({0.45, 260, 200, 0.9, 0.005, 4, 1, 0, 0.4}, 0.2);
            break;
        case Clip::Step: add({0.07, 180, 120, 0.2, 0.002, 45, 0, 0, 0.5}); break;
        case Clip::Splash: add({0.45, 800, 300, 0.05, 0.01, 7, 0, 0, 0.7}); break;
        case Clip::Release: add({0.2, 700, 1500, 0.4, 0.003, 12, 0, 0, 0.6}); break;
        case Clip::Reel:
            for (int i = 0; i < 6; ++i) add({0.04, 1200, 1000, 0.6, 0.001, 80, 1, 0, 0.4}, i * 0.05);
            break;
        case Clip::Death: add({0.7, 400, 90, 0.7, 0.01, 3, 2, 5, 0.6}); break;
        case Clip::Thunder:
            add({1.2, 80, 30, 0.1, 0.01, 2.5, 0, 0, 1.0});
            add({0.2, 1500, 300, 0.2, 0.001, 15, 0, 0, 0.6});
            break;
        case Clip::Roar: add({0.7, 160, 110, 0.5, 0.05, 3, 1, 9, 0.6}); break;
        case Clip::Glass:
            for (int i = 0; i < 3; ++i)
                add({0.3, 2000.0 + i * 700, 1800.0 + i * 600, 0.8, 0.001, 12, 0, 0, 0.35}, i * 0.03);
            break;
        case Clip::Boom: add({0.9, 70, 30, 0.15, 0.003, 4, 0, 0, 1.0}); break;
        case Clip::Teleport: add({0.5, 300, 2400, 0.8, 0.01, 3, 2, 20, 0.45}); break;
        // clang-format off
        case Clip::Appear: add({0.3, 1000, 1600, 0.9, 0.005, 8, 0, 0, 0.45}); add({0.3, 1500, 2000, 0.9, 0.005, 8, 0, 0, 0.3}, 0.1); break;
        case Clip::Coin: add({0.08, 1320, 1320, 0.95, 0.001, 20, 1, 0, 0.35}); add({0.3, 1760, 1760, 0.95, 0.001, 9, 1, 0, 0.35}, 0.07); break;
        // The square term widens the gaps so the ticks slow down: the first gap is 0.064 s, the
        // last 0.128 s.
        case Clip::Wheel: for (int i = 0; i < 10; ++i) add({0.03, 1500, 1400, 0.7, 0.001, 90, 1, 0, 0.35}, i * 0.06 + i * i * 0.004); break;
        // clang-format on
        case Clip::Coins:
            for (int i = 0; i < 3; ++i) {
                add({0.08, 1320, 1320, 0.95, 0.001, 20, 1, 0, 0.3}, i * 0.11);
                add({0.25, 1760, 1760, 0.95, 0.001, 10, 1, 0, 0.3}, i * 0.11 + 0.06);
            }
            break;
        case Clip::Vanish: add({0.4, 1600, 300, 0.7, 0.005, 6, 2, 0, 0.45}); break;
        case Clip::Chest:
            add({0.25, 140, 90, 0.4, 0.005, 10, 0, 0, 0.7});
            add({0.5, 784, 1046, 0.9, 0.01, 5, 2, 0, 0.4}, 0.2);
            break;
    }
    return out;
}

// A looping tune: a four-chord round over bass, a pentatonic melody from the piece's seed
// and a soft pad; the wind pieces add a moving hiss.
std::vector<float> music(int piece) {
    // One row per piece and one root per bar, in semitones above the tonic. piece indexes the
    // table directly, so it must be 0 to 6.
    static const int roots[7][4] = {
        {0, 5, 7, 0}, {0, 9, 5, 7}, {0, 7, 9, 5}, {2, 7, 0, 5}, {0, 4, 5, 0}, {0, 5, 0, 7}, {9, 5, 0, 7},
    };
    const double tonic = 196.0 * std::pow(2.0, (piece % 4) / 12.0);
    const double bpm = 84 + piece * 6;
    const double beat = 60.0 / bpm;
    const int bars = 8;
    const double barLen = beat * 4;
    // Enough bars for at least 20 seconds, in whole rounds of the four chords.
    int rounds = 1;
    while (rounds * bars * barLen < 20.5) ++rounds;
    // A round here is eight bars, the four chords twice. Piece 2 runs at 96 bpm, so one round is
    // 20 s, short of 20.5, and it gets two.
    const double total = rounds * bars * barLen;
    std::vector<float> out(static_cast<size_t>(total * kSampleRate) + 1, 0.0f);
    static const int scale[5] = {0, 2, 4, 7, 9};
    Lcg rng(static_cast<uint32_t>(piece + 1) * 7919u);
    auto note = [&](double semis) { return tonic * std::pow(2.0, semis / 12.0); };
    uint32_t seed = 1;
    int degree = 2;
    for (int bar = 0; bar < rounds * bars; ++bar) {
        const double at = bar * barLen;
        const int root = roots[piece][bar % 4];
        // The bass plays an octave below the root, and a shorter note repeats it from the third
        // beat.
        render(out, {barLen, note(root - 12), note(root - 12), 1.0, 0.01, 1.2, 2, 0, 0.22}, at, seed++);
        render(out, {beat * 2, note(root - 12), note(root - 12), 1.0, 0.01, 2.5, 2, 0, 0.16}, at + beat * 2, seed++);
        for (int k : {0, 4, 7})
            render(out, {barLen, note(root + k), note(root + k), 1.0, 0.3, 0.6, 0, 0, 0.05}, at, seed++);
        // The melody: eighth notes walking the scale, some rests.
        for (int step = 0; step < 8; ++step) {
            // A rest uses one draw and a note three, all from one sequence, so an extra draw here
            // would alter the rest of the tune.
            if (rng.next() < 0.25) continue;
            // Moves by -2 to 2 scale steps and stays within two octaves of the five-note scale.
            // The degree carries over from bar to bar.
            degree = std::clamp(degree + static_cast<int>(std::floor(rng.next() * 5)) - 2, 0, 9);
            // Degree 7, for example, is scale[2] plus an octave: 16 semitones.
            const int semis = scale[degree % 5] + 12 * (degree / 5);
            const double len = beat * (rng.next() < 0.3 ? 1.0 : 0.5);
            render(out, {len, note(semis + 12), note(semis + 12), 1.0, 0.01, 3.5, piece % 2 == 0 ? 2 : 0, 5, 0.16},
                   at + step * beat / 2, seed++);
        }
        // With tone 0 only the noise sounds, swelling over half the bar; the 300s just keep the
        // glide's ratio valid.
        if (piece >= 5) render(out, {barLen, 300, 300, 0.0, barLen / 2, 0.3, 0, 0, piece == 6 ? 0.2 : 0.1}, at, seed++);
    }
    // A full-beat note on the last eighth runs half a beat past the end and makes render grow the
    // buffer. Cutting it back keeps the loop a whole number of bars.
    out.resize(static_cast<size_t>(total * kSampleRate));
    // The loop point: a short fade at both ends so the seam does not click.
    const size_t fade = kSampleRate / 50;
    // The fade is 441 samples, or 20 ms, and its gain starts at 0, so the first and last samples
    // are both silent.
    for (size_t i = 0; i < fade && i < out.size(); ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        out[i] *= g;
        out[out.size() - 1 - i] *= g;
    }
    return out;
}

}  // namespace

// For effects, piece only shifts the noise seed. Because the loudest sample is scaled to the
// target, Voice gains matter only relative to other voices in the same clip.
std::vector<float> synthesise(const Sound& s) {
    std::vector<float> out = s.music ? music(s.piece) : effect(s.clip, static_cast<uint32_t>(s.piece) + 101u);
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    const float target = s.music ? 0.6f : 0.8f;
    // An empty or silent clip is returned as it is, which avoids dividing by zero.
    if (peak > 0) {
        for (float& v : out) v = v / peak * target;
    }
    return out;
}

// Builds a 44-byte header followed by the samples. Numbers are written low byte first by shifting,
// so the host's byte order does not matter.
std::vector<uint8_t> wavBytes(const std::vector<float>& samples) {
    std::vector<uint8_t> b;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(static_cast<uint8_t>(v & 0xFF));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    b.reserve(44 + dataBytes);
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44. A clip of 1102 samples
    // has 2204 data bytes and stores 2240 here.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    // Bytes per second, then bytes per sample frame and bits per sample; all three must change
    // together with the sample format.
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    for (float v : samples) {
        // Clamping first keeps the value within 16 bits. The scale is symmetric, so -1 becomes
        // -32767, and a peak of 0.8 becomes 26214.
        const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        u16(static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
    return b;
}

}  // namespace artgen
