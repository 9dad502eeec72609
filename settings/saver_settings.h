#pragma once

#include <cstdint>

#include "profile_file.h"

namespace veltra {

inline constexpr char kSettingsFileName[] = "VELTRA.INI";
inline constexpr char kSettingsSection[] = "VELTRA";

// The six settings that shape the animation, as the saver and the dialog hold
// them: each the low 16 bits of what was read.
struct SaverSettings {
    int16_t dx, dy, dt1, dt2, Speed, Interval;
    friend bool operator==(const SaverSettings&, const SaverSettings&) = default;
};

// What a missing key reads as.
inline constexpr SaverSettings kDefaultSaverSettings{4, 4, 3, 1, 10, 500};

// Reads "dx", "dy", "dt1", "dt2", "Speed" and "Interval", from one read of the file.
SaverSettings ReadSaverSettings(const ProfileFile& file);

// Writes "Speed", "Interval", "dx", "dy", "dt1" and "dt2" in one replacement
// of the file: after a kill or a failure it holds the old six or the new six.
// A failure throws ProfileWriteError and leaves the file as it was.
void WriteSaverSettings(const ProfileFile& file, const SaverSettings& settings);

}  // namespace veltra
