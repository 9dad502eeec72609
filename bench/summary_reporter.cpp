/*
 * Turns benchmark runs into table rows that set one measured time beside another. ReportRuns hands
 * each batch to the console and keeps a time in nanoseconds, with the counters, under the
 * benchmark's function name; Finalize then looks those names up through Find and writes the rows.
 * A row appears only when the benchmarks it compares were both found, so a filtered run gives a
 * shorter table. The names looked up must match the registered ones letter for letter, or their
 * rows drop out silently.
 */
#include "summary_reporter.h"

#include <cstdio>
#include <string>

namespace veltra {

namespace {

// Every value travels as a double, so whole numbers need a conversion such as %.0f too. Values the
// format does not use are ignored, and text beyond 159 bytes is cut.
std::string Format(const char* format, double a, double b = 0, double c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// 850 gives "850.0 ns", 12340 gives "12.34 µs" and 33000000 gives "33 ms".
std::string Duration(double ns) {
    if (ns >= 1e6) return Format("%.0f ms", ns / 1e6);
    return ns < 1000 ? Format("%.1f ns", ns) : Format("%.2f µs", ns / 1000);
}

// The cells go in unescaped, so a '|' inside one would start another cell.
void Row(std::ostream& out, const std::string& figure, const std::string& measured,
         const std::string& limit) {
    out << "| " << figure << " | " << measured << " | " << limit << " |\n";
}

}  // namespace

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // A failed run has no time worth keeping, and zero iterations would be a zero divisor
        // below.
        if (run.error_occurred || run.iterations == 0) continue;
        // With repetitions, the median stands for the benchmark.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Other aggregates, such as the mean and the deviation, are dropped. Single repetitions
        // are stored, but the library reports the aggregates after them, so the median overwrites
        // them under the same key.
        if (run.run_type == Run::RT_Aggregate && !median) continue;
        // An aggregate's adjusted time is per iteration in the benchmark's own unit, so it is
        // brought back to seconds first: 33 ms / 1000 * 1e9 = 33,000,000 ns. A plain run holds the
        // total seconds of its iterations: 0.5 s over 1000 of them is 500,000 ns each.
        const double ns = run.run_type == Run::RT_Aggregate
                              ? run.GetAdjustedRealTime() /
                                    benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9
                              : run.real_accumulated_time / run.iterations * 1e9;
        figures_[run.run_name.function_name] = {ns, run.counters};
    }
}

// Null means that no usable run of that name was reported, so test before use. The pointer leads
// into the map and stays good while Finalize works, since nothing is added there.
const SummaryReporter::Figure* SummaryReporter::Find(const std::string& name) const {
    const auto found = figures_.find(name);
    return found == figures_.end() ? nullptr : &found->second;
}

void SummaryReporter::Finalize() {
    ConsoleReporter::Finalize();
    // The canvas in the pixels of each depth, each against its own floor.
    const struct {
        const char* depth;
        const char* pixels;
    } depths[] = {{"24", "32-bit pixels"}, {"16", "16-bit RGB565 pixels"}, {"30", "30-bit RGB pixels"}};
    for (const auto& [depth, pixels] : depths) {
        const Figure* canvas = Find(std::string("StepFrameOnCanvas/") + depth);
        const Figure* bare = Find(std::string("BarePixelWrites/") + depth);
        if (canvas && bare)
            Row(table_,
                std::string("StepFrame on the QImage canvas, 1920 × 1080, ") + pixels +
                    " (depth " + depth + ")",
                Duration(canvas->nanoseconds) + " a frame, " +
                    Format("%.2f × the floor", canvas->nanoseconds / bare->nanoseconds),
                "the floor: bare pixel writes of the same 60 lines, " +
                    Duration(bare->nanoseconds));
    }

    // The X11 frame path's canvas, against the floor of its depth.
    const struct {
        const char* name;
        const char* lines;
    } recorded[] = {{"StepFrameOnRecordingCanvas/points", "every pixel a point"},
                    {"StepFrameOnRecordingCanvas/whole", "every line a segment the server draws whole"}};
    // The recording canvas is benchmarked with a 32-bit pixel layout, hence the 32-bit floor for
    // both of its rows.
    const Figure* floor24 = Find("BarePixelWrites/24");
    for (const auto& [name, lines] : recorded) {
        const Figure* canvas = Find(name);
        if (canvas && floor24)
            Row(table_, std::string("StepFrame on the recording canvas of the X11 frames, 1920 × 1080, ") + lines,
                Duration(canvas->nanoseconds) + " a frame, " +
                    Format("%.2f × the floor", canvas->nanoseconds / floor24->nanoseconds),
                "the floor of depth 24: bare pixel writes of the same 60 lines, " + Duration(floor24->nanoseconds));
    }

    // The other figures are those of the saver on the usual display, at depth 24.
    const Figure* frame = Find("StepFrameOnCanvas/24");
    const Figure* painter = Find("QPainterDrawLine");
    const Figure* sine = Find("ISin");
    const Figure* cosine = Find("ICos");
    const Figure* projection = Find("Projection");
    const Figure* plainRead = Find("ReadBigSettingsFileWhole");
    const Figure* settingsRead = Find("ReadSettingsOfBigFile");
    const Figure* plainReplace = Find("ReplaceBigSettingsFileOnce");
    const Figure* settingsWrite = Find("WriteSettingsToBigFile");

    if (frame && painter)
        Row(table_, "StepFrame against QPainter",
            Format("%.2f × the time of QPainter", frame->nanoseconds / painter->nanoseconds),
            "the same 60 lines with QPainter::drawLine, " + Duration(painter->nanoseconds));
    if (frame) {
        // StepFrameOnCanvas sets both counters; at() would throw without them. The flushed pixels
        // arrive already averaged per frame: 20,736 of 2,073,600 prints as 1.00 %.
        const double flushed = frame->counters.at("flushed_px");
        const double screen = frame->counters.at("screen_px");
        Row(table_, "Pixels flushed to the screen a frame",
            Format("%.0f px, %.2f %% of the screen", flushed, 100 * flushed / screen),
            Format("the screen's area, %.0f px", screen));
    }
    // The factor 2 charges a frame with two sines and two cosines: at 1.5 ns a call, a frame of
    // 6000 ns gives 100 * 2 * 3 / 6000 = 0.1 %.
    if (frame && sine && cosine)
        Row(table_, "ISin, ICos",
            Duration(sine->nanoseconds) + ", " + Duration(cosine->nanoseconds) + " a call, " +
                Format("%.1f %% of a frame for the two of each",
                       100 * 2 * (sine->nanoseconds + cosine->nanoseconds) / frame->nanoseconds),
            "a whole StepFrame, " + Duration(frame->nanoseconds));
    if (frame && projection)
        Row(table_, "Projection of the 20 vertices",
            Duration(projection->nanoseconds) + ", " +
                Format("%.1f %% of a frame", 100 * projection->nanoseconds / frame->nanoseconds),
            "a whole StepFrame, " + Duration(frame->nanoseconds));
    // Each settings figure beside its floor: the same file work without the INI text.
    const auto againstFloor = [](const Figure& figure, const Figure& floor) {
        return Duration(figure.nanoseconds) + ", " +
               Format("%.2f × the floor", figure.nanoseconds / floor.nanoseconds);
    };
    if (settingsRead && plainRead)
        Row(table_,
            Format("The six settings read from a %.0f MiB VELTRA.INI, section last",
                   settingsRead->counters.at("file_mib")),
            againstFloor(*settingsRead, *plainRead),
            "the floor: the file read whole, " + Duration(plainRead->nanoseconds));
    if (settingsWrite && plainReplace)
        Row(table_, "The dialog's OK on that file: six keys written at once",
            againstFloor(*settingsWrite, *plainReplace),
            "the floor: the file read whole and replaced once, unchanged, " +
                Duration(plainReplace->nanoseconds));
}

}  // namespace veltra
