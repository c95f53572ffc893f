// Writes a synthetic skin for the benchmarks and for bench/compare_sort.sh:
//   skin_generator VERSION LINES OUT [DATA_DIR]
// VERSION is 1.1 to 1.4 (or 11 to 14); DATA_DIR holds the catalogues, by default found from the
// folder of this program as the programs find theirs.
#include "bench/synthetic_skin.h"
#include "core/model/data_dir.h"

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

std::string DefaultDataDir() {
    return pelvar::FindDataDir(std::filesystem::read_symlink("/proc/self/exe").parent_path());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::cerr << "usage: skin_generator VERSION LINES OUT [DATA_DIR]\n";
        return 2;
    }
    try {
        const std::string dataDir = argc == 5 ? pelvar::AsDataDir(argv[4]) : DefaultDataDir();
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
