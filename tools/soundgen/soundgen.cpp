// Synthesizes the game's sounds from the recipe tables in media/sounds/.
//
//   orx_soundgen RECIPES --voices DIR --wav-dir DIR --blob FILE --index FILE
//       every numbered sound: one WAV file each, all of them packed into one blob,
//       and a C++ index of the blob (ID, offset, size, name, description).
//   orx_soundgen RECIPES --voices DIR --only NAME --out FILE
//       one named sound (the farewell music) written as a file of its own.
//
// A recipe line is "KEY KIND key=value ...". KEY is the sound ID (or a name for files);
// its "sound" line gives the format, the others add layers: tone, melody, drums, speak, fx.
// media/sounds/README.md describes every parameter.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Params {
    std::map<std::string, std::string> kv;
    int line = 0;

    bool has(const std::string& k) const { return kv.count(k) != 0; }
    std::string str(const std::string& k, const std::string& def = {}) const
    {
        auto it = kv.find(k);
        return it == kv.end() ? def : it->second;
    }
    double num(const std::string& k, double def) const
    {
        auto it = kv.find(k);
        if (it == kv.end()) return def;
        char* end = nullptr;
        double v = std::strtod(it->second.c_str(), &end);
        if (end == it->second.c_str() || *end)
            throw std::runtime_error("line " + std::to_string(line) + ": " + k + " is not a number");
        return v;
    }
};

struct Layer {
    std::string kind;
    Params p;
};

struct Recipe {
    std::string key;
    Params head;
    std::vector<Layer> layers;
    bool numbered() const { return !key.empty() && std::all_of(key.begin(), key.end(), ::isdigit); }
};

// ---- parsing -------------------------------------------------------------------------

std::vector<std::string> tokenize(const std::string& line, int lineNo)
{
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false, any = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"') quoted = false;
            else cur += c;
        } else if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == '#') {
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (any || !cur.empty()) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (quoted) throw std::runtime_error("line " + std::to_string(lineNo) + ": unclosed quote");
    if (any || !cur.empty()) out.push_back(cur);
    return out;
}

std::vector<Recipe> parse(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<Recipe> recipes;
    std::map<std::string, size_t> byKey;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        auto tok = tokenize(line, lineNo);
        if (tok.empty()) continue;
        if (tok.size() < 2) throw std::runtime_error("line " + std::to_string(lineNo) + ": no kind");
        Params p;
        p.line = lineNo;
        for (size_t i = 2; i < tok.size(); ++i) {
            auto eq = tok[i].find('=');
            if (eq == std::string::npos)
                throw std::runtime_error("line " + std::to_string(lineNo) + ": expected key=value, got " + tok[i]);
            p.kv[tok[i].substr(0, eq)] = tok[i].substr(eq + 1);
        }
        const std::string& key = tok[0];
        const std::string& kind = tok[1];
        if (kind == "sound") {
            if (byKey.count(key)) throw std::runtime_error("line " + std::to_string(lineNo) + ": " + key + " defined twice");
            byKey[key] = recipes.size();
            recipes.push_back(Recipe{key, p, {}});
        } else {
            auto it = byKey.find(key);
            if (it == byKey.end())
                throw std::runtime_error("line " + std::to_string(lineNo) + ": layer before the sound line of " + key);
            recipes[it->second].layers.push_back(Layer{kind, p});
        }
    }
    return recipes;
}

// ---- synthesis -----------------------------------------------------------------------

struct Buffer {
    int rate = 22050;
    int channels = 1;
    std::vector<float> left, right;

    void ensure(size_t n)
    {
        if (left.size() < n) left.resize(n, 0.f);
        if (channels == 2 && right.size() < n) right.resize(n, 0.f);
    }
    void add(size_t i, float v, double pan)
    {
        ensure(i + 1);
        if (channels == 1) {
            left[i] += v;
        } else {
            // Equal-power pan, -1 left to +1 right.
            double a = (pan + 1.0) * std::numbers::pi / 4.0;
            left[i] += float(v * std::cos(a));
            right[i] += float(v * std::sin(a));
        }
    }
    size_t frames() const { return left.size(); }
};

std::mt19937& rng()
{
    static std::mt19937 g(20050101);  // fixed seed: the same recipes give the same bytes
    return g;
}

double noise()
{
    static std::uniform_real_distribution<double> d(-1.0, 1.0);
    return d(rng());
}

double waveAt(const std::string& wave, double phase, double duty)
{
    double x = phase - std::floor(phase);
    if (wave == "sine") return std::sin(kTwoPi * x);
    if (wave == "square") return x < 0.5 ? 1.0 : -1.0;
    if (wave == "pulse") return x < duty ? 1.0 : -1.0;
    if (wave == "saw") return 2.0 * x - 1.0;
    if (wave == "tri") return x < 0.5 ? 4.0 * x - 1.0 : 3.0 - 4.0 * x;
    if (wave == "noise") return noise();
    throw std::runtime_error("unknown wave " + wave);
}

// Chamberlin state-variable filter; cheap, stable below a sixth of the rate.
struct Svf {
    double low = 0, band = 0;
    double run(double in, double cutoff, double q, int rate, const std::string& mode)
    {
        double f = 2.0 * std::sin(std::numbers::pi * std::min(cutoff, rate / 6.0) / rate);
        double damp = 1.0 / std::max(q, 0.5);
        low += f * band;
        double high = in - low - damp * band;
        band += f * high;
        if (mode == "hp") return high;
        if (mode == "bp") return band;
        return low;
    }
};

double sweep(double from, double to, double t, const std::string& curve)
{
    if (from == to) return from;
    t = std::clamp(t, 0.0, 1.0);
    if (curve == "lin" || from <= 0 || to <= 0) return from + (to - from) * t;
    return from * std::pow(to / from, t);
}

// Amplitude envelope at time t of a note lasting dur.
double shape(const Params& p, double t, double dur);

double envelope(const Params& p, double t, double dur)
{
    // Whatever the shape, the last few milliseconds fade out, so a note never ends in a click.
    return shape(p, t, dur) * std::min(1.0, (dur - t) / 0.004);
}

double shape(const Params& p, double t, double dur)
{
    std::string kind = p.str("env", "flat");
    if (kind == "pluck" || kind == "perc") {
        double a = p.num("a", 0.002);
        if (t < a) return t / a;
        // Falls by 60 dB over the note, or with the given time constant.
        double tau = p.num("decay", dur / 6.9);
        return std::exp(-(t - a) / tau);
    }
    double a, d, s, r;
    if (kind == "swell") {
        a = p.num("a", dur * 0.6);
        d = 0;
        s = 1;
        r = p.num("r", dur * 0.4);
    } else if (kind == "adsr") {
        a = p.num("a", 0.01);
        d = p.num("d", 0.05);
        s = p.num("s", 0.7);
        r = p.num("r", 0.05);
    } else if (kind == "flat") {
        a = p.num("a", 0.004);
        d = 0;
        s = 1;
        r = p.num("r", 0.01);
    } else {
        throw std::runtime_error("line " + std::to_string(p.line) + ": unknown env " + kind);
    }
    double level;
    if (t < a) level = t / a;
    else if (t < a + d) level = 1.0 - (1.0 - s) * (t - a) / d;
    else level = s;
    double untilEnd = dur - t;
    if (untilEnd < r) level *= std::max(0.0, untilEnd / r);
    return level;
}

// One note: an oscillator with glide, vibrato, FM, filter, tremolo, drive, and its envelope.
void renderNote(Buffer& buf, const Params& p, double start, double dur, double freq, double toFreq, double amp)
{
    const int rate = buf.rate;
    const std::string wave = p.str("wave", "sine");
    const std::string curve = p.str("curve", "exp");
    const double duty = p.num("duty", 0.25);
    const double vib = p.num("vib", 0), vibDepth = p.num("vibdepth", 0.3);
    const double trem = p.num("trem", 0), tremDepth = p.num("tremdepth", 0.5);
    const double fmRatio = p.num("fm", 0), fmIndex = p.num("fmi", 2.0), fmDecay = p.num("fmdecay", 0);
    const double detune = p.num("detune", 0);
    const std::string filter = p.str("filter", "");
    const double cut = p.num("cut", 2000), cutTo = p.num("cutto", cut), q = p.num("q", 0.8);
    const double drive = p.num("drive", 0);
    const double crush = p.num("crush", 0);
    const double pan = p.num("pan", 0);
    const double jitter = p.num("jitter", 0);  // random pitch wobble, in semitones

    const size_t first = size_t(std::lround(start * rate));
    const size_t n = size_t(std::lround(dur * rate));
    double phase = 0, phase2 = 0, modPhase = 0, wob = 0;
    Svf svf;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / rate;
        double f = sweep(freq, toFreq, t / dur, curve);
        if (vib > 0) f *= std::pow(2.0, vibDepth / 12.0 * std::sin(kTwoPi * vib * t));
        if (jitter > 0) {
            wob = 0.999 * wob + 0.001 * noise() * 40.0;
            f *= std::pow(2.0, jitter * wob / 12.0);
        }
        double pm = 0;
        if (fmRatio > 0) {
            double index = fmDecay > 0 ? fmIndex * std::exp(-t / fmDecay) : fmIndex;
            pm = index * std::sin(kTwoPi * modPhase) / kTwoPi;
            modPhase += f * fmRatio / rate;
        }
        double v = waveAt(wave, phase + pm, duty);
        if (detune != 0) {
            v = 0.5 * (v + waveAt(wave, phase2 + pm, duty));
            phase2 += f * std::pow(2.0, detune / 1200.0) / rate;
        }
        phase += f / rate;
        if (!filter.empty()) v = svf.run(v, sweep(cut, cutTo, t / dur, curve), q, rate, filter);
        if (trem > 0) v *= 1.0 - tremDepth * (0.5 + 0.5 * std::sin(kTwoPi * trem * t));
        if (drive > 0) v = std::tanh(v * (1.0 + drive)) / std::tanh(1.0 + drive);
        if (crush > 0) {
            double steps = std::pow(2.0, crush - 1);
            v = std::round(v * steps) / steps;
        }
        buf.add(first + i, float(v * amp * envelope(p, t, dur)), pan);
    }
}

void renderTone(Buffer& buf, const Params& p)
{
    double at = p.num("at", 0), dur = p.num("dur", 0.2);
    double freq = p.num("freq", 440), to = p.num("to", freq);
    double amp = p.num("amp", 0.5);
    int repeat = int(p.num("repeat", 1));
    double every = p.num("every", dur);
    double step = p.num("step", 0);      // semitones added at each repeat
    double fade = p.num("fade", 1.0);    // amplitude factor at each repeat
    for (int k = 0; k < repeat; ++k) {
        double m = std::pow(2.0, step * k / 12.0);
        renderNote(buf, p, at + k * every, dur, freq * m, to * m, amp * std::pow(fade, k));
    }
}

// "C4", "F#5", "Bb3" to hertz (A4 = 440).
double noteFrequency(const std::string& name, int line)
{
    static const std::map<char, int> base{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    if (name.empty() || !base.count(name[0])) throw std::runtime_error("line " + std::to_string(line) + ": bad note " + name);
    int semis = base.at(name[0]);
    size_t i = 1;
    if (i < name.size() && name[i] == '#') { ++semis; ++i; }
    else if (i < name.size() && name[i] == 'b') { --semis; ++i; }
    int octave = std::atoi(name.c_str() + i);
    int midi = 12 * (octave + 1) + semis;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// notes="C5:1 E5+G5:2 R:0.5" in beats at bpm; loop repeats the line.
void renderMelody(Buffer& buf, const Params& p)
{
    double at = p.num("at", 0), bpm = p.num("bpm", 120), legato = p.num("legato", 0.92);
    double amp = p.num("amp", 0.3), transpose = p.num("transpose", 0);
    int loops = int(p.num("loop", 1));
    double beat = 60.0 / bpm;
    std::istringstream all(p.str("notes"));
    std::vector<std::string> items;
    for (std::string s; all >> s;) items.push_back(s);
    double t = at;
    for (int l = 0; l < loops; ++l) {
        for (const auto& item : items) {
            auto colon = item.find(':');
            std::string pitch = item.substr(0, colon);
            double beats = colon == std::string::npos ? 1.0 : std::atof(item.c_str() + colon + 1);
            double len = beats * beat;
            if (pitch != "R") {
                std::vector<std::string> chord;
                std::stringstream cs(pitch);
                for (std::string n; std::getline(cs, n, '+');) chord.push_back(n);
                for (const auto& n : chord) {
                    double f = noteFrequency(n, p.line) * std::pow(2.0, transpose / 12.0);
                    double to = f * std::pow(2.0, p.num("bend", 0) / 12.0);
                    renderNote(buf, p, t, len * legato, f, to, amp / std::sqrt(double(chord.size())));
                }
            }
            t += len;
        }
    }
}

// pattern="k.h.s.h." one character per step: k kick, s snare, h hat, o open hat, t tom, . rest.
void renderDrums(Buffer& buf, const Params& p)
{
    double at = p.num("at", 0), bpm = p.num("bpm", 120), amp = p.num("amp", 0.4);
    double stepLen = 60.0 / bpm * p.num("step", 0.25);
    int loops = int(p.num("loop", 1));
    std::string pattern = p.str("pattern");
    double t = at;
    Params kick, snareTone, snareNoise, hat, tom;
    kick.kv = {{"wave", "sine"}, {"env", "perc"}, {"decay", "0.09"}, {"curve", "exp"}};
    snareTone.kv = {{"wave", "tri"}, {"env", "perc"}, {"decay", "0.05"}};
    snareNoise.kv = {{"wave", "noise"}, {"env", "perc"}, {"decay", "0.06"}, {"filter", "bp"}, {"cut", "1800"}, {"q", "0.7"}};
    hat.kv = {{"wave", "noise"}, {"env", "perc"}, {"decay", "0.02"}, {"filter", "hp"}, {"cut", "3200"}};
    tom.kv = {{"wave", "sine"}, {"env", "perc"}, {"decay", "0.12"}};
    for (int l = 0; l < loops; ++l) {
        for (char c : pattern) {
            switch (c) {
            case 'k': renderNote(buf, kick, t, 0.35, 140, 45, amp); break;
            case 's':
                renderNote(buf, snareTone, t, 0.2, 190, 160, amp * 0.5);
                renderNote(buf, snareNoise, t, 0.25, 1, 1, amp * 0.8);
                break;
            case 'h': renderNote(buf, hat, t, 0.08, 1, 1, amp * 0.35); break;
            case 'o': {
                Params open = hat;
                open.kv["decay"] = "0.08";
                renderNote(buf, open, t, 0.3, 1, 1, amp * 0.3);
                break;
            }
            case 't': renderNote(buf, tom, t, 0.4, 110, 80, amp * 0.8); break;
            case '.': case ' ': break;
            default: throw std::runtime_error("line " + std::to_string(p.line) + ": bad drum step");
            }
            t += stepLen;
        }
    }
}

// Random ticks (a Geiger counter, static, dust on the hull): each a tiny decaying burst.
void renderCrackle(Buffer& buf, const Params& p)
{
    double at = p.num("at", 0), dur = p.num("dur", 0.5), amp = p.num("amp", 0.5);
    double rate = p.num("rate", 30), toRate = p.num("torate", rate);
    double tick = p.num("tick", 0.002);
    Params burst;
    burst.kv = {{"wave", "noise"}, {"env", "perc"}, {"decay", std::to_string(tick)}};
    if (p.has("filter")) {
        burst.kv["filter"] = p.str("filter");
        burst.kv["cut"] = p.str("cut", "3000");
        burst.kv["q"] = p.str("q", "0.8");
    }
    std::exponential_distribution<double> gap(1.0);
    std::uniform_real_distribution<double> loud(0.4, 1.0);
    for (double t = 0;;) {
        double r = sweep(rate, toRate, t / dur, "lin");
        t += gap(rng()) / std::max(r, 0.1);
        if (t >= dur) break;
        renderNote(buf, burst, at + t, tick * 6, 1, 1, amp * loud(rng()));
    }
}

std::vector<float> readMono(const std::string& path, int& rate)
{
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) return {};
    std::vector<float> frames(size_t(info.frames) * info.channels);
    sf_readf_float(f, frames.data(), info.frames);
    sf_close(f);
    std::vector<float> mono(size_t(info.frames));
    for (sf_count_t i = 0; i < info.frames; ++i) {
        float s = 0;
        for (int c = 0; c < info.channels; ++c) s += frames[size_t(i) * info.channels + c];
        mono[size_t(i)] = s / info.channels;
    }
    rate = info.samplerate;
    return mono;
}

// Stand-in for a spoken line when no speech synthesizer was there at build time:
// a talking-computer warble, one vowel-coloured blip per syllable of the text.
std::vector<float> babble(const std::string& text, int rate)
{
    std::vector<float> out;
    int syllables = 0;
    bool inVowel = false;
    for (unsigned char c : text) {
        bool vowel = std::string("aeiouAEIOU").find(char(c)) != std::string::npos || c >= 0xC3;
        if (vowel && !inVowel) ++syllables;
        inVowel = vowel;
    }
    syllables = std::clamp(syllables, 2, 30);
    Buffer b;
    b.rate = rate;
    Params p;
    p.kv = {{"wave", "pulse"}, {"duty", "0.15"}, {"env", "adsr"}, {"a", "0.01"}, {"d", "0.03"}, {"s", "0.8"},
            {"r", "0.03"}, {"filter", "bp"}, {"q", "2"}};
    const double formants[] = {700, 1100, 500, 1600, 850, 400};
    for (int k = 0; k < syllables; ++k) {
        double f0 = 190.0 - 30.0 * k / syllables + ((k * 7) % 5) * 6.0;
        p.kv["cut"] = std::to_string(formants[k % 6]);
        p.kv["cutto"] = std::to_string(formants[(k + 3) % 6]);
        renderNote(b, p, k * 0.16, 0.14, f0, f0 * 0.95, 0.9);
    }
    return b.left;
}

void renderSpeak(Buffer& buf, const Params& p, const std::string& key, const std::string& voicesDir)
{
    int voiceRate = buf.rate;
    std::vector<float> voice;
    if (!voicesDir.empty()) voice = readMono(voicesDir + "/vessa_" + key + ".wav", voiceRate);
    if (voice.empty()) voice = babble(p.str("text"), buf.rate), voiceRate = buf.rate;
    double at = p.num("at", 0), amp = p.num("amp", 0.9), robot = p.num("robot", 0.2), ring = p.num("ring", 55);
    // Trim the synthesizer's leading silence so the line follows its chime closely.
    size_t lead = 0;
    while (lead < voice.size() && std::fabs(voice[lead]) < 0.01f) ++lead;
    while (voice.size() > lead + 1 && std::fabs(voice.back()) < 0.01f) voice.pop_back();
    double ratio = double(voiceRate) / buf.rate;
    size_t n = size_t((voice.size() - lead) / ratio);
    size_t first = size_t(std::lround(at * buf.rate));
    Svf hp, lp;
    for (size_t i = 0; i < n; ++i) {
        double src = lead + i * ratio;
        size_t j = size_t(src);
        double frac = src - j;
        double v = voice[j] * (1 - frac) + (j + 1 < voice.size() ? voice[j + 1] : 0.f) * frac;
        // The ship computer's colour: band-limited like an intercom, a touch of ring modulation.
        v = hp.run(v, 250, 0.7, buf.rate, "hp");
        v = lp.run(v, 3400, 0.7, buf.rate, "lp");
        double t = double(i) / buf.rate;
        v *= (1.0 - robot) + robot * std::sin(kTwoPi * ring * t);
        buf.add(first + i, float(v * amp), p.num("pan", 0));
    }
}

void applyFx(Buffer& buf, const Params& p)
{
    auto each = [&](auto fn) {
        fn(buf.left);
        if (buf.channels == 2) fn(buf.right);
    };
    if (p.has("echo")) {
        double delay = p.num("echo", 0.2), fb = p.num("fb", 0.35), mix = p.num("mix", 0.35);
        size_t d = std::max<size_t>(1, size_t(delay * buf.rate));
        int taps = int(std::ceil(std::log(0.01) / std::log(std::max(fb, 0.01))));
        buf.ensure(buf.frames() + d * size_t(taps));
        each([&](std::vector<float>& s) {
            std::vector<float> wet(s.size(), 0.f);
            for (size_t i = 0; i < s.size(); ++i) wet[i] = s[i] + (i >= d ? float(fb) * wet[i - d] : 0.f);
            for (size_t i = 0; i < s.size(); ++i) s[i] += float(mix) * (wet[i] - s[i]);
        });
    }
    if (p.has("fadeout")) {
        size_t n = size_t(p.num("fadeout", 0.2) * buf.rate);
        each([&](std::vector<float>& s) {
            size_t from = s.size() > n ? s.size() - n : 0;
            for (size_t i = from; i < s.size(); ++i) s[i] *= float(double(s.size() - i) / double(s.size() - from));
        });
    }
    if (p.has("length")) {
        size_t n = size_t(p.num("length", 1) * buf.rate);
        buf.left.resize(n, 0.f);
        if (buf.channels == 2) buf.right.resize(n, 0.f);
    }
}

Buffer render(const Recipe& r, const std::string& voicesDir)
{
    Buffer buf;
    buf.rate = int(r.head.num("rate", 22050));
    buf.channels = int(r.head.num("channels", 1));
    if (buf.channels != 1 && buf.channels != 2) throw std::runtime_error(r.key + ": channels must be 1 or 2");
    std::vector<const Params*> fx;
    for (const auto& l : r.layers) {
        if (l.kind == "tone") renderTone(buf, l.p);
        else if (l.kind == "melody") renderMelody(buf, l.p);
        else if (l.kind == "drums") renderDrums(buf, l.p);
        else if (l.kind == "crackle") renderCrackle(buf, l.p);
        else if (l.kind == "speak") renderSpeak(buf, l.p, r.key, voicesDir);
        else if (l.kind == "fx") fx.push_back(&l.p);
        else throw std::runtime_error("line " + std::to_string(l.p.line) + ": unknown layer " + l.kind);
    }
    for (const Params* p : fx) applyFx(buf, *p);
    if (buf.frames() == 0) throw std::runtime_error(r.key + ": the sound is empty");
    // Every sound ends at the same loudness unless its recipe asks otherwise.
    double peak = 0;
    for (float v : buf.left) peak = std::max(peak, double(std::fabs(v)));
    for (float v : buf.right) peak = std::max(peak, double(std::fabs(v)));
    double gain = peak > 0 ? r.head.num("peak", 0.8) / peak : 0;
    for (float& v : buf.left) v = float(v * gain);
    for (float& v : buf.right) v = float(v * gain);
    // Echo tails and slow releases end in a long near-silence; stop where it is no longer heard.
    size_t last = 0;
    for (size_t i = 0; i < buf.frames(); ++i)
        if (std::fabs(buf.left[i]) > 0.002f || (buf.channels == 2 && std::fabs(buf.right[i]) > 0.002f)) last = i;
    size_t keep = std::min(buf.frames(), last + size_t(buf.rate * 0.02));
    buf.left.resize(keep);
    if (buf.channels == 2) buf.right.resize(keep);
    // A few milliseconds of fade at both ends so no sound starts or stops with a click.
    size_t edge = std::min(buf.frames() / 4, size_t(buf.rate * 0.003));
    for (size_t i = 0; i < edge; ++i) {
        float g = float(i) / edge;
        buf.left[i] *= g;
        buf.left[buf.frames() - 1 - i] *= g;
        if (buf.channels == 2) {
            buf.right[i] *= g;
            buf.right[buf.frames() - 1 - i] *= g;
        }
    }
    return buf;
}

int sndFormat(const std::string& name)
{
    if (name == "pcm16") return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    if (name == "pcm8") return SF_FORMAT_WAV | SF_FORMAT_PCM_U8;
    if (name == "adpcm") return SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM;
    if (name == "gsm") return SF_FORMAT_WAV | SF_FORMAT_GSM610;
    if (name == "ogg") return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    throw std::runtime_error("unknown format " + name);
}

void write(const Buffer& buf, const std::string& format, const std::string& path)
{
    SF_INFO info{};
    info.samplerate = buf.rate;
    info.channels = buf.channels;
    info.format = sndFormat(format);
    if (!sf_format_check(&info))
        throw std::runtime_error(path + ": libsndfile cannot write " + format + " at this rate and channel count");
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) throw std::runtime_error(path + ": " + sf_strerror(nullptr));
    std::vector<float> frames(buf.frames() * buf.channels);
    for (size_t i = 0; i < buf.frames(); ++i) {
        frames[i * buf.channels] = buf.left[i];
        if (buf.channels == 2) frames[i * 2 + 1] = buf.right[i];
    }
    if (format == "ogg") {
        double quality = 0.4;
        sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    }
    // In blocks: the Vorbis encoder does not take a whole minute in one call.
    for (size_t at = 0; at < buf.frames(); at += 4096) {
        size_t n = std::min<size_t>(4096, buf.frames() - at);
        sf_writef_float(f, frames.data() + at * buf.channels, sf_count_t(n));
    }
    sf_close(f);
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Only rewrites a file whose content changed, so the build does not redo what depends on it.
void writeIfChanged(const std::string& path, const std::string& content)
{
    if (readFile(path) == content) return;
    std::ofstream out(path, std::ios::binary);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string cString(const std::string& s)
{
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') out += '\\', out += char(c);
        else if (c < 0x20) out += ' ';
        else out += char(c);
    }
    return out + "\"";
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        if (argc < 2) throw std::runtime_error("usage: orx_soundgen RECIPES [options]");
        std::map<std::string, std::string> opt;
        for (int i = 2; i + 1 < argc; i += 2) opt[argv[i]] = argv[i + 1];
        const std::string voices = opt["--voices"];
        auto recipes = parse(argv[1]);

        if (opt.count("--only")) {
            for (const auto& r : recipes) {
                if (r.key != opt["--only"]) continue;
                write(render(r, voices), r.head.str("format", "ogg"), opt.at("--out"));
                return 0;
            }
            throw std::runtime_error("no sound named " + opt["--only"]);
        }

        const std::string wavDir = opt.at("--wav-dir");
        // The program finds a sound by binary search over the index.
        std::stable_sort(recipes.begin(), recipes.end(), [](const Recipe& a, const Recipe& b) {
            if (a.numbered() != b.numbered()) return a.numbered();
            return a.numbered() && std::stoi(a.key) < std::stoi(b.key);
        });
        std::string blob;
        std::ostringstream index;
        index << "// Made by orx_soundgen from the sound recipes; do not edit.\n";
        index << "// {ID, offset, size, name, what it signals, format}\n";
        index << "#ifndef ORX_BLOB_HASH_ONLY\n";
        for (const auto& r : recipes) {
            if (!r.numbered()) continue;
            int id = std::stoi(r.key);
            if (id < 1 || id > 32767) throw std::runtime_error(r.key + ": sound IDs are 16-bit and positive");
            const std::string path = wavDir + "/" + r.key + ".wav";
            const std::string format = r.head.str("format", "pcm16");
            write(render(r, voices), format, path);
            std::string bytes = readFile(path);
            while (blob.size() % 4) blob += '\0';
            index << "{" << id << ", " << blob.size() << "u, " << bytes.size() << "u, " << cString(r.head.str("name"))
                  << ", " << cString(r.head.str("what")) << ", " << cString(format) << "},\n";
            blob += bytes;
        }
        // The blob's checksum goes into the index so a compiler cache sees the blob change.
        uint64_t h = 1469598103934665603ull;
        for (unsigned char c : blob) h = (h ^ c) * 1099511628211ull;
        index << "#endif\n";
        index << "#define ORX_SOUND_BLOB_HASH 0x" << std::hex << h << "ull\n";
        writeIfChanged(opt.at("--blob"), blob);
        writeIfChanged(opt.at("--index"), index.str());
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "orx_soundgen: " << e.what() << "\n";
        return 1;
    }
}
