/*
 * Composes a whole track from a style and a seed and mixes it into one looping buffer. Render sets
 * the length from bars and tempo, adds the parts one after another, then limits and scales the
 * sum. The parts agree because they share Beat for timing, ChordDegree for harmony and Hz for
 * turning scale degrees into pitch. Chance enters only through the seed: the lead makes a new
 * generator per bar and the drums have their own, so changing the drums leaves the melody as it
 * was.
 */
#include "tools/synth/MusicComposer.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include "tools/synth/SynthMath.h"
#include "tools/synth/Voices.h"

namespace synth {

namespace {

constexpr int kStepsPerBar = 16;
constexpr int kPhraseBars = 4;
constexpr int kLeadTop = 11;  // highest scale degree of the melody (a fourth above the octave)

struct DrumLine {
    Drum drum;
    std::string_view steps;  // one character per sixteenth: 'x' hit, 'o' soft hit, '.' rest
    double gain;
};

// Each pattern string must hold exactly kStepsPerBar characters, since AddDrums indexes it by step
// without checking. The views point at string literals, so they stay valid after the return.
std::vector<DrumLine> LinesOf(DrumPattern pattern) {
    switch (pattern) {
        case DrumPattern::Bouncy:
            return {{Drum::Kick, "x.........x.....", 0.8},
                    {Drum::Clap, "....x.......x...", 0.45},
                    {Drum::Shaker, "x.o.x.o.x.o.x.o.", 0.5}};
        case DrumPattern::Groove:
            return {{Drum::Kick, "x.....x.x.......", 0.85},
                    {Drum::Snare, "....x.......x...", 0.55},
                    {Drum::ClosedHat, "x.o.x.o.x.o.x.o.", 0.3}};
        case DrumPattern::Driving:
            return {{Drum::Kick, "x...x...x...x...", 0.85},
                    {Drum::Clap, "....x.......x...", 0.45},
                    {Drum::ClosedHat, "xoxoxoxoxoxoxoxo", 0.22},
                    {Drum::OpenHat, "..x...x...x...x.", 0.2}};
        case DrumPattern::March:
            return {{Drum::Kick, "x..x....x..x....", 0.9},
                    {Drum::Snare, "....x.......x.ox", 0.55},
                    {Drum::ClosedHat, "xoxoxoxoxoxoxoxo", 0.25}};
        case DrumPattern::Polka:
            return {{Drum::Kick, "x.......x.......", 0.85},
                    {Drum::Snare, "....x.......x...", 0.45},
                    {Drum::ClosedHat, "..x...x...x...x.", 0.35}};
    }
    return {};
}

}  // namespace

// The kit reads this->style because the plain name would mean the moved-from parameter. This
// relies on style being declared before kit in the class.
MusicComposer::MusicComposer(TrackStyle style, uint64_t seed)
    : style(std::move(style)), seed(seed), kit(this->style.drumTone) {}

AudioBuffer MusicComposer::Render() {
    // Four beats per bar: 8 bars at 120 bpm give 8 * 4 * 0.5 = 16 seconds.
    AudioBuffer b(kSampleRate, style.bars * 4 * Beat(), true);
    SynthRandom drumRng(seed ^ 0xD5D5D5D5ull);
    AddBass(b);
    if (style.pad) {
        AddPad(b);
    }
    if (style.arpeggio) {
        AddArpeggio(b);
    }
    AddLead(b);
    AddDrums(b, drumRng);
    b.SoftClip(1.1);
    // Comes last so that the final level does not depend on how many parts were mixed or how hard
    // the clip stage worked.
    b.Normalize(0.85);
    return b;
}

double MusicComposer::Beat() const { return 60.0 / style.bpm; }

int MusicComposer::ChordDegree(int bar) const {
    // Wraps, so AddBass may ask for the bar after the last one. The progression must not be empty.
    return style.progression[static_cast<std::size_t>(bar) % style.progression.size()];
}

int MusicComposer::Semitones(int degree) const {
    // Integer division rounds towards zero, so negative degrees need their own formula to round
    // down. Degree -1 gives octave -1 and inScale 6, which in the default scale is -12 + 11 = -1
    // semitone; degree 9 gives 12 + 4 = 16.
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    const int inScale = degree - 7 * octave;
    return 12 * octave + style.scale[static_cast<std::size_t>(inScale)];
}

double MusicComposer::Hz(int degree, int octaveShift) const {
    return math::NoteHz(style.rootNote + Semitones(degree) + 12 * octaveShift);
}

// Tries the root, third and fifth of the chord in nearby octaves, within 0 to kLeadTop. The strict
// comparison leaves ties with the chord's own root, otherwise with the lower note: degree 1 over
// chord 0 is equally far from 0 and 2, and returns 0.
int MusicComposer::NearestChordTone(int degree, int chordDegree) const {
    int best = chordDegree;
    for (int candidate = chordDegree - 7; candidate <= chordDegree + 14; ++candidate) {
        // The second modulo is needed because the remainder is negative for candidates below the
        // root.
        const int fromRoot = ((candidate - chordDegree) % 7 + 7) % 7;
        const bool chordTone = fromRoot == 0 || fromRoot == 2 || fromRoot == 4;
        if (chordTone && candidate >= 0 && candidate <= kLeadTop &&
            std::abs(candidate - degree) < std::abs(best - degree)) {
            best = candidate;
        }
    }
    return best;
}

void MusicComposer::AddLead(AudioBuffer& b) const {
    int degree = 4;
    for (int bar = 0; bar < style.bars; ++bar) {
        if (bar % kPhraseBars == 0) {
            // Restarting each phrase from a fixed point lets equal motifs over equal chords give
            // equal melodies; otherwise the pitch would carry over from the previous phrase.
            degree = NearestChordTone(5, ChordDegree(bar));
        }
        AddLeadBar(b, bar, degree);
    }
}

void MusicComposer::AddLeadBar(AudioBuffer& b, int bar, int& degree) const {
    const int position = bar % kPhraseBars;
    const bool phraseEnd = position == kPhraseBars - 1;
    const bool trackEnd = bar == style.bars - 1;
    // Repeated phrases reuse the motif of their position, so the tune comes back; only the
    // phrase endings differ from one phrase to the next.
    SynthRandom motif(seed + 7919ull * static_cast<uint64_t>(position) +
                      (phraseEnd ? 104729ull * static_cast<uint64_t>(bar / kPhraseBars) : 0ull));
    std::array<bool, 8> onset{};
    for (std::size_t slot = 0; slot < onset.size(); ++slot) {
        // Even slots fall on the beat. A density of 0.6 gives 0.85 there and 0.45 between beats.
        // Phrase endings ignore both and play slots 0, 2 and 4, so their last note is held for
        // half a bar.
        const double chance = slot % 2 == 0 ? style.leadDensity + 0.25 : style.leadDensity - 0.15;
        onset[slot] = slot == 0 || (phraseEnd ? slot == 2 || slot == 4 : motif.Chance(chance));
    }
    constexpr std::array<int, 6> kSteps{-2, -1, -1, 1, 1, 2};
    const double eighth = Beat() / 2.0;
    const double barStart = bar * 4 * Beat();
    for (std::size_t slot = 0; slot < onset.size(); ++slot) {
        if (!onset[slot]) {
            continue;
        }
        std::size_t next = slot + 1;
        while (next < onset.size() && !onset[next]) {
            ++next;
        }
        // Four of the six entries are single steps, which favours smooth motion over leaps. The
        // index is in range only while RangeInt excludes its upper bound.
        degree += kSteps[static_cast<std::size_t>(motif.RangeInt(0, 6))];
        // Bounce off the edges of the melody's range rather than sticking to them.
        if (degree < 0) {
            degree = 1;
        } else if (degree > kLeadTop) {
            degree = kLeadTop - 1;
        }
        if (slot % 4 == 0) {
            // The snapped note is written back through the reference, so following steps, and the
            // next bar of the phrase, continue from it.
            degree = NearestChordTone(degree, ChordDegree(bar));
        }
        // Only the last note of the bar has next at the end. Degrees 4 and up resolve to the upper
        // tonic, lower ones to the bottom, overriding the chord tone chosen above.
        if (trackEnd && next == onset.size()) {
            degree = degree >= 4 ? 7 : 0;  // home on the tonic so the loop restarts settled
        }
        const double accent = slot % 4 == 0 ? 1.0 : 0.8;
        AddTone(b, {.wave = style.leadWave, .start = barStart + eighth * slot,
                    .duration = eighth * (next - slot) * 0.9, .startHz = Hz(degree, 0),
                    .env = Envelope(0.006, style.leadDecay, style.leadSustain, 0.07), .gain = style.leadGain * accent,
                    .vibratoHz = style.leadVibrato > 0.0 ? 5.2 : 0.0, .vibratoSemitones = style.leadVibrato,
                    .lowpassHz = style.leadCutoff});
    }
}

void MusicComposer::AddBass(AudioBuffer& b) const {
    const double beat = Beat();
    for (int bar = 0; bar < style.bars; ++bar) {
        const int root = ChordDegree(bar);
        const int nextRoot = ChordDegree(bar + 1);
        std::vector<std::pair<double, int>> notes;  // (beat within bar, scale degree)
        switch (style.bass) {
            case BassPattern::Roots:
                notes = {{0.0, root}, {1.0, root}, {2.0, root}, {3.0, root}};
                break;
            case BassPattern::Octaves:
                for (int i = 0; i < 8; ++i) {
                    notes.emplace_back(0.5 * i, i % 2 == 0 ? root : root + 7);
                }
                break;
            case BassPattern::Walking:
                // The fourth note sits one scale step from the next bar's root and leads into it:
                // below when the line rises (root 0, next 4 plays 3), otherwise above (root 5,
                // next 3 plays 4).
                notes = {{0.0, root}, {1.0, root + 2}, {2.0, root + 4}, {3.0, nextRoot + (nextRoot > root ? -1 : 1)}};
                break;
            case BassPattern::Pulse8:
                for (int i = 0; i < 8; ++i) {
                    notes.emplace_back(0.5 * i, i >= 6 ? root + 4 : root);
                }
                break;
            case BassPattern::OomPah:
                // Degree root - 3 is the chord's fifth, one octave down. The stabs fill beats 1
                // and 3, between these two notes.
                notes = {{0.0, root}, {2.0, root - 3}};
                AddOffbeatStabs(b, bar);
                break;
        }
        // Eighth-note patterns have only half a beat per note, so 0.4 keeps them from running
        // together.
        const double length = style.bass == BassPattern::Octaves || style.bass == BassPattern::Pulse8 ? 0.4 : 0.8;
        for (const auto& [at, degree] : notes) {
            AddTone(b, {.wave = style.bassWave, .start = (bar * 4 + at) * beat, .duration = length * beat,
                        .startHz = Hz(degree, -2), .env = Envelope(0.004, 0.25, 0.5, 0.05), .gain = 0.32,
                        .lowpassHz = 1100.0, .lowpassEndHz = 350.0});
        }
    }
}

void MusicComposer::AddOffbeatStabs(AudioBuffer& b, int bar) const {
    const int root = ChordDegree(bar);
    for (const double beat : {1.0, 3.0}) {
        for (const int tone : {root + 2, root + 4, root + 7}) {
            AddTone(b, {.wave = Waveform::Square, .start = (bar * 4 + beat) * Beat(), .duration = 0.25 * Beat(),
                        .startHz = Hz(tone, -1), .env = Envelope::Percussive(0.003, 0.12), .gain = 0.06,
                        .lowpassHz = 2500.0});
        }
    }
}

void MusicComposer::AddPad(AudioBuffer& b) const {
    const double barLength = 4 * Beat();
    for (int bar = 0; bar < style.bars; ++bar) {
        const int root = ChordDegree(bar);
        for (const int tone : {root, root + 2, root + 4}) {
            // At 120 bpm the gate closes at 1.84 s of a 2 s bar, and the 0.35 s release carries
            // over the bar line to blend with the next chord.
            AddTone(b, {.wave = Waveform::Triangle, .start = bar * barLength, .duration = barLength * 0.92,
                        .startHz = Hz(tone, -1), .env = Envelope(0.25, 1.2, 0.75, 0.35), .gain = 0.06});
        }
    }
}

void MusicComposer::AddArpeggio(AudioBuffer& b) const {
    const double sixteenth = Beat() / 4.0;
    for (int bar = 0; bar < style.bars; ++bar) {
        const int root = ChordDegree(bar);
        const std::array<int, 4> tones{root, root + 2, root + 4, root + 7};
        for (int step = 0; step < kStepsPerBar; ++step) {
            // Climbs root, third, fifth, octave once per beat, with the root slightly louder to
            // mark it.
            AddTone(b, {.wave = Waveform::Pulse25, .start = (bar * kStepsPerBar + step) * sixteenth,
                        .duration = sixteenth * 0.5, .startHz = Hz(tones[static_cast<std::size_t>(step % 4)], 1),
                        .env = Envelope::Percussive(0.002, 0.09), .gain = step % 4 == 0 ? 0.07 : 0.05,
                        .lowpassHz = 4200.0});
        }
    }
}

void MusicComposer::AddDrums(AudioBuffer& b, SynthRandom& rng) const {
    const double sixteenth = Beat() / 4.0;
    const std::vector<DrumLine> lines = LinesOf(style.drums);
    for (int bar = 0; bar < style.bars; ++bar) {
        const bool fill = bar == style.bars - 1;
        for (int step = 0; step < kStepsPerBar; ++step) {
            const double at = (bar * kStepsPerBar + step) * sixteenth;
            for (const DrumLine& line : lines) {
                const char mark = line.steps[static_cast<std::size_t>(step)];
                if (mark != '.') {
                    // A soft hit plays at 60%; any mark other than '.' or 'o' counts as a full
                    // hit.
                    kit.Hit(b, rng, line.drum, at, line.gain * (mark == 'o' ? 0.6 : 1.0));
                }
            }
            // The last bar ends on a snare roll that leads back into the top of the loop.
            if (fill && step >= 12) {
                // The roll is added on top of the normal pattern and grows from 0.3 to 0.51 over
                // the last four steps.
                kit.Hit(b, rng, Drum::Snare, at, 0.3 + 0.07 * (step - 12));
            }
        }
    }
}

}  // namespace synth
