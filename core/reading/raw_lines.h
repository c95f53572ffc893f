#pragma once

#include "core/model/text_file.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace pelvar {

// Whether a list of lines can tell which file line each of its lines comes from (FileLine): at
// some cost in time and memory, for tools that point at lines.
enum class FileLines { Untold, Told };

// The lines of a skin file while it is read, before they become items. Every line is a view of
// text the list holds: the file's own bytes, which the normalisation rewrites in place (a copy of
// the line where the file is mapped), or a line made while reading (the codes of a range).
// Nothing is copied per line.
class RawLines {
public:
    // The lines of a text that ends them in CR LF, LF or CR.
    explicit RawLines(FileText text, FileLines fileLines = FileLines::Untold);
    // The views point into the list itself.
    RawLines(const RawLines&) = delete;
    RawLines& operator=(const RawLines&) = delete;

    // Reordered, shortened or replaced only by views of the list's own text.
    std::vector<std::string_view>& Lines() { return lines_; }
    const std::vector<std::string_view>& Lines() const { return lines_; }

    // A copy of the pieces, one after the other, that lives as long as the list; made from the
    // line from (the range line whose codes it writes out).
    std::string_view Keep(std::initializer_list<std::string_view> pieces, std::string_view from);
    // How many texts Keep made, and their bytes.
    size_t KeptCount() const { return keptCount_; }
    size_t KeptBytes() const { return keptBytes_; }
    // The number, from 1, of the file line that line comes from; 0 when the list was made with
    // FileLines::Untold.
    int FileLine(std::string_view line) const;
    // The FileLine of each of Lines(), fastest while they stand in the order of the file.
    std::vector<int> FileLinesInOrder() const;
    // The bytes of line, a view of the list's own text, to rewrite in place; where the line lies
    // in a mapped file, a copy of it that the list keeps (made from the line itself).
    char* Writable(std::string_view line);
    // Whether the file shrank while its mapped bytes were read: some of them were zeros instead.
    bool FileShrank() const { return fileShrank_ || text_.Shrank(); }
    // Copies the lines that lie in the file's own bytes into texts the list keeps, one after the
    // other in the order of the lines, then gives back those bytes and the room of the lines
    // dropped before: for a read of which only a few of the file's lines are left, which the
    // steps after it then read side by side and rewrite where they lie.
    void KeepLinesOnly();
    // Gives back the text and the lines once the items hold copies of what they need; the list
    // is empty afterwards.
    void Release();
    // Gives back all but the file's own bytes: the lines, the texts that Keep made and what tells
    // the file lines; for a list of which only views of those bytes are kept on.
    void ReleaseAllButFileText();
    // Whether the piece lies in the file's own bytes (not in a text that Keep made).
    bool InFileText(std::string_view piece) const;

private:
    // The file line of a kept text; 0 for a view of the file's own bytes.
    int KeptFileLine(std::string_view line) const;

    FileText text_;
    bool fileShrank_ = false; // noted when the file's bytes are given back
    // Kept texts, each block filled only up to its capacity so that it never moves.
    std::vector<std::string> kept_;
    size_t lastWritten_ = 0; // the block of kept texts that Writable found last
    size_t keptCount_ = 0;
    size_t keptBytes_ = 0;
    std::vector<std::string_view> lines_;
    // With FileLines::Told: where every file line starts, and for each block of kept texts where
    // each of its texts starts in it and its file line, in the order they were kept.
    std::vector<uint32_t> starts_; // offsets into text_: a file read is at most 1 GB
    // For each piece of kFileLinePiece bytes of text_ (and one past the end), how many file lines
    // start before it: a search for a line's start reads a few neighbours, not the whole table.
    std::vector<uint32_t> piecesStarts_;
    struct KeptLine {
        uint32_t offset;
        int line;
    };
    std::vector<std::vector<KeptLine>> keptLines_;
};

// How many lines ahead a pass over sorted lines asks for the bytes it will read.
inline constexpr int kPrefetchDistance = 16;

// Asks for the bytes of a line ahead of their use. Once the sections are sorted, neighbouring lines
// lie anywhere in the file, and a pass that waited for each line in turn would mostly wait.
inline void PrefetchLine(const std::vector<std::string_view>& lines, size_t i) {
    if (i < lines.size())
        __builtin_prefetch(lines[i].data());
}

} // namespace pelvar
