// Writes a synthetic skin for the benchmarks and for bench/compare_sort.sh:
//   skin_generator [--distinct] VERSION LINES OUT [DATA_DIR]
// VERSION is 1.1 to 1.4 (or 11 to 14); DATA_DIR holds the catalogues, by default found from the
// folder of this program as the programs find theirs. With --distinct every line has a key of its
// own, so reading keeps them all.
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
    const bool distinct = argc > 1 && std::string(argv[1]) == "--distinct";
    const int first = distinct ? 2 : 1;
    if (argc - first < 3 || argc - first > 4) {
        std::cerr << "usage: skin_generator [--distinct] VERSION LINES OUT [DATA_DIR]\n";
        return 2;
    }
    try {
        const std::string dataDir =
            argc - first == 4 ? pelvar::AsDataDir(argv[first + 3]) : DefaultDataDir();
        const std::string text = pelvar::bench::SyntheticSkin(
            VersionArgument(argv[first]), std::stoi(argv[first + 1]), dataDir,
            distinct ? pelvar::bench::SkinLines::Distinct : pelvar::bench::SkinLines::Repeated);
        std::ofstream out(argv[first + 2], std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out)
            throw std::runtime_error(std::string("cannot write ") + argv[first + 2]);
    } catch (const std::exception& error) {
        std::cerr << "skin_generator: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
