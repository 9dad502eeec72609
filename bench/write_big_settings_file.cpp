// Writes the big settings file that the benchmarks read, for script/bench to
// start the real program on:
//
//   write_big_settings_file PATH MIB
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "big_settings_text.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PATH MIB\n", argv[0]);
        return 2;
    }
    const std::size_t bytes = std::strtoul(argv[2], nullptr, 10) << 20;
    std::ofstream file(argv[1], std::ios::binary);
    file << veltra::BigSettingsText(bytes);
    return file.flush() ? 0 : 1;
}
