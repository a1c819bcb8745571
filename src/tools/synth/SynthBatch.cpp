/*
 * Turns a folder of definitions into clip files in three steps: read the texts, render them on
 * several threads, then write the clips one after another in name order. A Job carries the text in
 * and brings either bytes or an error back out; one that could not be read is passed over by the
 * rendering. Workers touch nothing but the Job they took, so BatchResult needs no lock and its
 * messages keep the same order however the threads finish.
 */
#include "tools/synth/SynthBatch.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/io/Files.h"
#include "tools/synth/OggVorbisFile.h"
#include "tools/synth/SynthError.h"
#include "tools/synth/Synthesizer.h"
#include "tools/synth/WavFile.h"

namespace tools::synth {

namespace fs = std::filesystem;

namespace {

// A clip held this far below its target by its peak is quieter than the others.
constexpr double kQuietNoteDb = 2.0;

// Once RenderAll is done, a job with an empty error has its bytes set; Run relies on this when it
// dereferences them.
struct Job {
    fs::path file;
    std::string text;
    std::optional<std::string> bytes;
    std::string error;
    std::string note;
};

std::string Where(const fs::path& file, int line) {
    return file.string() + (line > 0 ? ":" + std::to_string(line) : "") + ": ";
}

std::string Decibels(double db) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f dB", db);
    return text;
}

std::string Encode(const Sound& sound, ClipFormat format) {
    return format == ClipFormat::kWav ? WavFile::Encode(sound) : OggVorbisFile::Encode(sound);
}

const char* Extension(ClipFormat format) {
    return format == ClipFormat::kWav ? ".wav" : ".ogg";
}

// Failures end up in job.error because an exception that left a worker thread would end the
// program. SynthError is caught first: it is a std::exception too, and the general handler would
// lose its line.
void Render(Job& job, ClipFormat format) {
    try {
        const RenderedClip clip = Synthesizer::Render(job.file.extension().string(), job.text);
        job.bytes = Encode(clip.sound, format);
        const LoudnessResult& loudness = clip.loudness;
        // With a target of -16 dB, a peak-limited clip at -18.5 dB gets the note and one at -18 dB
        // does not.
        if (loudness.peakLimited && loudness.levelDb < loudness.targetDb - kQuietNoteDb) {
            job.note = Where(job.file, 0) + "its peaks hold it at " + Decibels(loudness.levelDb) +
                       ", below its level of " + Decibels(loudness.targetDb);
        }
    } catch (const SynthError& error) {
        job.error = Where(job.file, error.line()) + error.what();
    } catch (const std::exception& error) {
        job.error = Where(job.file, 0) + error.what();
    }
}

// The definitions in name order; an unreadable one becomes an error job.
std::vector<Job> ReadDefinitions(const fs::path& folder, BatchResult& result) {
    std::vector<Job> jobs;
    std::error_code error;
    // increment(error) reports a failure through error where ++ would throw; the loop then stops
    // and the folder counts as unreadable.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && Synthesizer::IsDefinition(it->path().extension().string())) {
            jobs.push_back({it->path(), {}, std::nullopt, {}, {}});
        }
    }
    if (error) {
        result.errors.push_back(folder.string() + ": cannot read the folder: " + error.message());
        return {};
    }
    // Directory order is unspecified; sorting gives the same order of messages on each run.
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.file < b.file; });
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (i > 0 && jobs[i].file.stem() == jobs[i - 1].file.stem()) {
            jobs[i].error = Where(jobs[i].file, 0) + "a second definition of '" +
                            jobs[i].file.stem().string() + "' (also " +
                            jobs[i - 1].file.filename().string() + ")";
        } else if (std::optional<std::string> text = engine::Files::ReadFile(jobs[i].file)) {
            jobs[i].text = std::move(*text);
        } else {
            jobs[i].error = Where(jobs[i].file, 0) + "cannot read the file";
        }
    }
    if (jobs.empty()) {
        result.errors.push_back(folder.string() + ": no .sfx or .music definitions here");
    }
    return jobs;
}

void RenderAll(std::vector<Job>& jobs, unsigned threads, ClipFormat format) {
    // Music takes far longer than effects: start it first so no worker is left
    // with a long piece at the end.
    std::vector<Job*> order;
    for (Job& job : jobs) {
        if (job.error.empty()) {
            order.push_back(&job);
        }
    }
    // The stable form keeps name order within the music and within the effects.
    std::stable_partition(order.begin(), order.end(),
                          [](const Job* job) { return job->file.extension() == ".music"; });
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // next++ hands out each index once, so no two threads render the same job. A thread stops
        // at the first index past the end.
        for (std::size_t i = next++; i < order.size(); i = next++) {
            Render(*order[i], format);
        }
    };
    // Declared after order, next and work, so the jthreads are joined before the things they use
    // are destroyed.
    std::vector<std::jthread> workers;
    // Counting starts at 1 because the calling thread works too: 4 threads start three workers, 0
    // or 1 starts none.
    for (unsigned i = 1; i < std::max(1u, threads); ++i) {
        workers.emplace_back(work);
    }
    work();
}

}  // namespace

BatchResult SynthBatch::Run(const fs::path& definitions, const fs::path& out, unsigned threads,
                            ClipFormat format) {
    BatchResult result;
    std::vector<Job> jobs = ReadDefinitions(definitions, result);
    RenderAll(jobs, threads, format);
    std::error_code error;
    fs::create_directories(out, error);
    if (error) {
        result.errors.push_back(out.string() + ": cannot make the folder: " + error.message());
        return result;
    }
    for (const Job& job : jobs) {
        if (!job.error.empty()) {
            result.errors.push_back(job.error);
            continue;
        }
        if (!job.note.empty()) {
            result.notes.push_back(job.note);
        }
        const fs::path file = out / (job.file.stem().string() + Extension(format));
        if (!engine::Files::WriteFileAtomic(file, *job.bytes)) {
            result.errors.push_back(file.string() + ": cannot write the clip");
            continue;
        }
        ++result.clips;
        result.bytes += job.bytes->size();
    }
    return result;
}

}  // namespace tools::synth
