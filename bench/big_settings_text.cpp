/*
 * Builds the big settings text in memory, filler first and the wanted section last, with each
 * filler sized to a quarter of the request.
 */
#include "big_settings_text.h"

namespace veltra {
namespace {

// `line` again and again, up to `bytes` bytes.
std::string Repeated(const std::string& line, std::size_t bytes) {
    std::string text;
    // Only whole lines are appended, so the text may pass `bytes` by less than one line, and the
    // reserve covers that: 12-byte lines asked for 256 bytes give 264.
    text.reserve(bytes + line.size());
    while (text.size() < bytes) text += line;
    return text;
}

}  // namespace

std::string BigSettingsText(std::size_t bytes) {
    const std::size_t quarter = bytes / 4;
    std::string text(quarter, '\n');
    text += Repeated("; a comment line, of the kind a user leaves\n", quarter);
    text += "[Other]\nlong=" + std::string(quarter, 'x') + "\n";
    text += Repeated("key = value\n", quarter);
    // ReadSettingsOfBigFile checks for Interval 40, so that value and the check must change
    // together.
    text += "[VELTRA]\ndx=7\ndy=5\ndt1=2\ndt2=3\nSpeed=10\nInterval=40\n";
    return text;
}

}  // namespace veltra
