// Writes the six short sounds of the chat window into a folder: 16-bit PCM
// mono wave files at 44.1 kHz, synthesised from sine partials under smooth
// envelopes so that none of them clicks at its start or end. Every sound
// ends in 300 ms of silence because the audio layer cuts off the last part
// of a buffer; the silence is what gets cut, not the sound. The output is
// the same on every run.
//
// Usage: make_sounds FOLDER

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;
constexpr double kTrailingSilence = 0.3;

using Samples = std::vector<double>;

int sampleCount(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

void ensureLength(Samples& samples, int length) {
  if (static_cast<int>(samples.size()) < length) samples.resize(length, 0.0);
}

// Rises from 0 to 1 along half a cosine, so the slope is 0 at both ends.
double smoothStep(double x) {
  if (x <= 0.0) return 0.0;
  if (x >= 1.0) return 1.0;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// Attack, exponential decay, and a closing fade that brings the note to
// exactly zero at its end.
double noteEnvelope(double t, double duration, double attack, double decay) {
  const double fade = std::min(0.06, duration / 3.0);
  const double rise = smoothStep(t / attack);
  const double fall = std::exp(-std::max(0.0, t - attack) / decay);
  const double close = smoothStep((duration - t) / fade);
  return rise * fall * close;
}

struct Partial {
  double ratio;       // of the fundamental
  double amplitude;   // relative to the fundamental
  double decayScale;  // higher partials of a bell die sooner
};

void addNote(Samples& samples, double start, double duration, double frequency, double level, double attack,
             double decay, const std::vector<Partial>& partials) {
  const int first = sampleCount(start);
  const int length = sampleCount(duration);
  ensureLength(samples, first + length);
  for (int i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double value = 0.0;
    for (const auto& partial : partials) {
      const double envelope = noteEnvelope(t, duration, attack, decay * partial.decayScale);
      value +=
          partial.amplitude * envelope * std::sin(2.0 * std::numbers::pi * frequency * partial.ratio * t);
    }
    samples[first + i] += level * value;
  }
}

// A glide whose pitch moves evenly on the musical scale from `from` to `to`
// under a bell-shaped envelope; `shape` sets how early the envelope peaks.
void addGlide(Samples& samples, double start, double duration, double from, double to, double level,
              double overtone, double shape) {
  const int first = sampleCount(start);
  const int length = sampleCount(duration);
  ensureLength(samples, first + length);
  double phase = 0.0;
  for (int i = 0; i < length; ++i) {
    const double x = static_cast<double>(i) / length;
    const double frequency = from * std::pow(to / from, x);
    phase += 2.0 * std::numbers::pi * frequency / kSampleRate;
    const double envelope = std::pow(std::sin(std::numbers::pi * std::pow(x, shape)), 2.0);
    samples[first + i] += level * envelope * (std::sin(phase) + overtone * std::sin(2.0 * phase));
  }
}

// A soft key click: a short burst of muffled noise over a quickly dying
// low "tock".
void addClick(Samples& samples, double duration) {
  const int length = sampleCount(duration);
  ensureLength(samples, length);
  std::uint32_t noiseState = 0x2545F491u;
  double muffled = 0.0;
  for (int i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    noiseState = noiseState * 1664525u + 1013904223u;
    const double noise = static_cast<double>(noiseState >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    muffled += 0.25 * (noise - muffled);
    const double envelope = smoothStep(t / 0.0008) * smoothStep((duration - t) / 0.008);
    const double tock = std::exp(-t / 0.006) * (std::sin(2.0 * std::numbers::pi * 1300.0 * t) +
                                                0.5 * std::sin(2.0 * std::numbers::pi * 650.0 * t));
    samples[i] += envelope * (0.6 * tock + 0.5 * std::exp(-t / 0.003) * muffled);
  }
}

// Scales the sound to the given peak and appends the trailing silence.
std::vector<std::int16_t> finish(const Samples& samples, double peak) {
  double loudest = 0.0;
  for (double value : samples) loudest = std::max(loudest, std::abs(value));
  const double gain = loudest > 0.0 ? peak / loudest : 0.0;
  std::vector<std::int16_t> pcm;
  pcm.reserve(samples.size() + sampleCount(kTrailingSilence));
  for (double value : samples) {
    const double scaled = std::clamp(value * gain * 32767.0, -32767.0, 32767.0);
    pcm.push_back(static_cast<std::int16_t>(std::lround(scaled)));
  }
  pcm.resize(pcm.size() + sampleCount(kTrailingSilence), 0);
  return pcm;
}

void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool writeWave(const std::filesystem::path& path, const std::vector<std::int16_t>& pcm) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write("RIFF", 4);
  putLittleEndian(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  putLittleEndian(out, 16, 4);  // format chunk size
  putLittleEndian(out, 1, 2);   // PCM
  putLittleEndian(out, 1, 2);   // mono
  putLittleEndian(out, kSampleRate, 4);
  putLittleEndian(out, kSampleRate * 2, 4);  // bytes per second
  putLittleEndian(out, 2, 2);                // bytes per frame
  putLittleEndian(out, 16, 2);               // bits per sample
  out.write("data", 4);
  putLittleEndian(out, dataBytes, 4);
  for (std::int16_t sample : pcm) putLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
  out.close();
  return static_cast<bool>(out);
}

// Typing in the input line.
Samples keyClick() {
  Samples samples;
  addClick(samples, 0.03);
  return samples;
}

// The user's phrase goes into the dialogue: a short rising pop.
Samples phraseSent() {
  Samples samples;
  addGlide(samples, 0.0, 0.085, 380.0, 1050.0, 1.0, 0.15, 0.7);
  return samples;
}

// Layout switch: two quick tones, the second a fourth higher.
Samples layoutSwitch() {
  const std::vector<Partial> soft = {{1.0, 1.0, 1.0}, {2.0, 0.2, 0.6}, {3.0, 0.05, 0.4}};
  Samples samples;
  addNote(samples, 0.0, 0.075, 783.99, 1.0, 0.004, 0.06, soft);
  addNote(samples, 0.09, 0.11, 1046.5, 1.0, 0.004, 0.07, soft);
  return samples;
}

// The opening of the window: a rising C major chime.
Samples intro() {
  const std::vector<Partial> chime = {{1.0, 1.0, 1.0}, {2.0, 0.3, 0.5}, {3.0, 0.1, 0.35}, {4.2, 0.05, 0.25}};
  Samples samples;
  addNote(samples, 0.0, 0.32, 523.25, 1.0, 0.005, 0.14, chime);
  addNote(samples, 0.12, 0.32, 659.26, 0.95, 0.005, 0.14, chime);
  addNote(samples, 0.24, 0.30, 783.99, 0.9, 0.005, 0.14, chime);
  return samples;
}

// The program speaks: a soft "ding-dong" a major third down, with the
// slightly inharmonic overtones of a small bell.
Samples programSpeaks() {
  const std::vector<Partial> bell = {{1.0, 1.0, 1.0}, {2.0, 0.35, 0.55}, {2.76, 0.18, 0.4}, {5.4, 0.06, 0.2}};
  Samples samples;
  addNote(samples, 0.0, 0.3, 880.0, 0.9, 0.004, 0.13, bell);
  addNote(samples, 0.15, 0.36, 698.46, 1.0, 0.004, 0.16, bell);
  return samples;
}

// The window closes: a tone that falls away.
Samples closing() {
  Samples samples;
  addGlide(samples, 0.0, 0.3, 660.0, 220.0, 1.0, 0.2, 0.45);
  return samples;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_sounds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);

  const struct Sound {
    const char* fileName;
    Samples (*make)();
    double peak;
  } sounds[] = {
      {"KeyBoard.wav", keyClick, 0.22},      {"Button3.wav", phraseSent, 0.32},
      {"Button2.wav", layoutSwitch, 0.3},    {"Button1.wav", intro, 0.38},
      {"CpuSound.wav", programSpeaks, 0.34}, {"Close.wav", closing, 0.34},
  };
  for (const auto& sound : sounds) {
    const auto path = folder / sound.fileName;
    if (!writeWave(path, finish(sound.make(), sound.peak))) {
      std::cerr << path.string() << ": cannot write\n";
      return 1;
    }
  }
  return 0;
}
