#pragma once

#include <optional>
#include <string>

namespace pelvar {

// One difference between two skins, A and B. Texts are cp1251.
struct Difference {
    enum class Kind {
        Versions, // the files are of different versions; a and b name them ("1.2")
        Entry,    // the value or comment of a catalogue entry, or of one scale row of it
        Line,     // a line that no entry is bound to, in one file only or changed
    };
    Kind kind = Kind::Entry;
    std::string key;     // Entry: the catalogue key (NAMECFG); Line: the line's key
    std::string caption; // Entry: the caption of its tree node, its NAME where no tree shows it
    int row = 0;         // Entry: the scale row (1 to 30) of a 1.4 polyline's definition; else 0
    // What each file holds there (ShownText); none where that file lacks the entry, row or line.
    std::optional<std::string> a;
    std::optional<std::string> b;
};

} // namespace pelvar
