// What a big settings file costs: the six settings read, as the saver and the
// dialog read them, against one plain read of the file; and the dialog's OK,
// six keys in one write, against the file read and replaced once without a
// look inside. Each works on a 32 MiB file in a configuration directory of its own
// (VELTRA_BENCH_SETTINGS_MIB sets another size: the test run's quick pass takes
// 1 MiB, which the sanitizer build scans in a moment).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "atomic_file_replace.h"
#include "big_settings_text.h"
#include "config_directory.h"
#include "file_text.h"
#include "saver_settings.h"

namespace veltra {
namespace {

std::size_t FileMib() {
    const char* asked = std::getenv("VELTRA_BENCH_SETTINGS_MIB");
    return asked ? std::strtoul(asked, nullptr, 10) : 32;
}

// A fresh configuration directory holding the big file, removed again at the
// end; its size goes into the benchmark's figures as "file_mib".
class BigSettingsFile {
public:
    explicit BigSettingsFile(benchmark::State& st) {
        std::string name =
            (std::filesystem::temp_directory_path() / "veltra-bench.XXXXXX").string();
        if (!mkdtemp(name.data())) throw std::runtime_error("no temporary directory");
        directory_ = name;
        setenv("XDG_CONFIG_HOME", directory_.c_str(), 1);
        std::ofstream(Path(), std::ios::binary) << BigSettingsText(FileMib() << 20);
        st.counters["file_mib"] = static_cast<double>(FileMib());
    }
    ~BigSettingsFile() { std::filesystem::remove_all(directory_); }

    std::filesystem::path Path() const { return directory_ / kSettingsFileName; }

private:
    std::filesystem::path directory_;
};

void ReadBigSettingsFileWhole(benchmark::State& st) {
    const BigSettingsFile file(st);
    for (auto _ : st) benchmark::DoNotOptimize(ReadFileText(file.Path(), 0));
}
BENCHMARK(ReadBigSettingsFileWhole)->Unit(benchmark::kMillisecond);

void ReadSettingsOfBigFile(benchmark::State& st) {
    const BigSettingsFile file(st);
    for (auto _ : st) {
        const SaverSettings settings = ReadSaverSettings(ProfileFile(kSettingsFileName));
        if (settings.Interval != 40) st.SkipWithError("the settings at the end were not found");
        benchmark::DoNotOptimize(settings);
    }
}
BENCHMARK(ReadSettingsOfBigFile)->Unit(benchmark::kMillisecond);

void ReplaceBigSettingsFileOnce(benchmark::State& st) {
    const BigSettingsFile file(st);
    for (auto _ : st) {
        const auto text = ReadFileText(file.Path(), 0);
        ReplaceFileAtomically(file.Path(), *text, SystemFileReplaceSteps());
    }
}
BENCHMARK(ReplaceBigSettingsFileOnce)->Unit(benchmark::kMillisecond);

void WriteSettingsToBigFile(benchmark::State& st) {
    const BigSettingsFile file(st);
    for (auto _ : st)
        WriteSaverSettings(ProfileFile(kSettingsFileName), SaverSettings{1, 2, 3, 4, 5, 6});
}
BENCHMARK(WriteSettingsToBigFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltra
