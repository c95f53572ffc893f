// Writes a synthetic skin for the benchmarks and for bench/compare_sort.sh:
//   skin_generator VERSION LINES OUT [DATA_DIR]
// VERSION is 1.1 to 1.4 (or 11 to 14); DATA_DIR holds the catalogues, by default the folder of
// this program.
#include "bench/synthetic_skin.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

int VersionArgument(std::string text) {
    if (text.size() == 3 && text[1] == '.')
        text.erase(1, 1);
    return std::stoi(text);
}

std::string ProgramDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::cerr << "usage: skin_generator VERSION LINES OUT [DATA_DIR]\n";
        return 2;
    }
    try {
        const std::string dataDir = argc == 5 ? std::string(argv[4]) + "/" : ProgramDir();
        const std::string text =
            pelvar::bench::SyntheticSkin(VersionArgument(argv[1]), std::stoi(argv[2]), dataDir);
        std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out)
            throw std::runtime_error(std::string("cannot write ") + argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "skin_generator: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
