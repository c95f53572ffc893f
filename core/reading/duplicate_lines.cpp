#include "core/reading/duplicate_lines.h"

#include "core/model/byte_chunks.h"
#include "core/model/letter_case.h"
#include "core/model/text.h"
#include "core/model/value_layouts.h"
#include "core/model/words.h"
#include "core/reading/code_ranges.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace pelvar {
namespace {

// The key of a line without a copy: its first word (and in 1.4 polylines its last) over blanks,
// taken from the text before the first "#"; upper-cased when there was a "#". The words are those
// the line gives once its blanks are collapsed.
struct LineKey {
    std::string_view first;
    std::string_view last;
    bool upper = false;
};

// The key, with the last word whether the key holds it or not (the polylines before 1.4 rank
// their lines by it): the line is read a chunk at a time, for its "#" and its first word's end.
LineKey KeyOf(std::string_view line, bool lastWord) {
    const size_t hash = FindAnyOf(line, 0, '#');
    const std::string_view text = line.substr(0, hash);
    const size_t start = SkipDelimiters(text, 0, BlankSet);
    const size_t end = FindAnyOf(text, start, ' ', '\t');
    return {text.substr(start, end - start), lastWord ? LastWordView(text, BlankSet) : "",
            hash < line.size()};
}

// A line of blanks only, which would be empty once collapsed: no word and no "#".
bool IsBlank(const LineKey& key) {
    return key.first.empty() && !key.upper;
}

// Lines of equal key share the bytes of their words, upper-cased when the line has a comment: the
// first word, a space and the last word. Words hold no blanks, so the space tells where the first
// one ends. Most lines have no comment; their words are taken as they are.
void AppendKeyText(const LineKey& key, std::string& out) {
    const size_t start = out.size();
    out.append(key.first).append(" ").append(key.last);
    if (key.upper)
        for (size_t i = start; i < out.size(); ++i)
            out[i] = UpperChar(out[i]);
}

bool SameUpperCased(std::string_view word, std::string_view upper) {
    for (size_t i = 0; i < word.size(); ++i)
        if (UpperChar(word[i]) != upper[i])
            return false;
    return true;
}

bool HasKeyText(const LineKey& key, std::string_view text) {
    const size_t first = key.first.size();
    if (text.size() != first + 1 + key.last.size() || text[first] != ' ')
        return false;
    if (!key.upper)
        return text.substr(0, first) == key.first && text.substr(first + 1) == key.last;
    return SameUpperCased(key.first, text) && SameUpperCased(key.last, text.substr(first + 1));
}

// Two keys compare as their key texts would: each word upper-cased where its line had a comment.
bool SameKey(const LineKey& a, const LineKey& b) {
    const auto same = [&a, &b](std::string_view x, std::string_view y) {
        if (x.size() != y.size())
            return false;
        for (size_t i = 0; i < x.size(); ++i)
            if ((a.upper ? UpperChar(x[i]) : x[i]) != (b.upper ? UpperChar(y[i]) : y[i]))
                return false;
        return true;
    };
    return same(a.first, b.first) && same(a.last, b.last);
}

// Eight bytes of a key at a time, upper-cased where its line has a comment: ASCII bytes all at
// once (only a-z change), any other chunk byte by byte through the one table of letter case.
uint64_t UpperWord(uint64_t word) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    if ((word & (kOnes * 0x80)) == 0) {
        const uint64_t atLeastA = word + kOnes * (0x80 - 'a');
        const uint64_t beyondZ = word + kOnes * (0x80 - 'z' - 1);
        return word - ((atLeastA & ~beyondZ & (kOnes * 0x80)) >> 2);
    }
    unsigned char bytes[8];
    std::memcpy(bytes, &word, 8);
    for (unsigned char& byte : bytes)
        byte = static_cast<unsigned char>(UpperChar(static_cast<char>(byte)));
    std::memcpy(&word, bytes, 8);
    return word;
}

uint64_t Load8(const char* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, 8);
    return word;
}

// The count < 8 bytes at bytes as a word whose other bytes are zero; the line [begin, end) that
// holds them may be read around them, but never beyond it.
uint64_t LoadPart(const char* bytes, size_t count, const char* begin, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        if (end - bytes >= 8)
            return Load8(bytes) & (~uint64_t{0} >> (64 - 8 * count));
        if (bytes + count - begin >= 8)
            return Load8(bytes + count - 8) >> (64 - 8 * count);
    }
    uint64_t word = 0;
    std::memcpy(&word, bytes, count);
    return word;
}

// A hash of the key's text, eight bytes a step: keys of the same text, the same hash.
class KeyHash {
public:
    KeyHash(std::string_view line, bool upper)
        : begin_(line.data()), end_(line.data() + line.size()), upper_(upper) {}

    void Add(std::string_view word) {
        size_t i = 0;
        for (; i + 8 <= word.size(); i += 8)
            Mix(Load8(word.data() + i));
        if (i < word.size())
            Mix(LoadPart(word.data() + i, word.size() - i, begin_, end_));
        // The size tells where the first word ends, as the space of the key text does.
        hash_ = (hash_ ^ word.size()) * kMultiplier;
    }

    uint32_t Value() const {
        uint64_t hash = hash_ ^ (hash_ >> 29);
        hash *= 0xBF58476D1CE4E5B9ull;
        return static_cast<uint32_t>(hash ^ (hash >> 32));
    }

private:
    static constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

    void Mix(uint64_t word) {
        hash_ = (hash_ ^ (upper_ ? UpperWord(word) : word)) * kMultiplier;
        hash_ ^= hash_ >> 32;
    }

    const char* begin_;
    const char* end_;
    bool upper_;
    uint64_t hash_ = 0;
};

uint32_t HashOf(std::string_view line, const LineKey& key) {
    KeyHash hash(line, key.upper);
    hash.Add(key.first);
    hash.Add(key.last);
    return hash.Value();
}

// The keys of one part of the file seen so far, each with the line that stays for it: one lookup
// per line. The key texts are copied side by side, so that comparing a key reads neither the line
// it came from nor memory far from the other keys; the table grows with the keys, which are few
// in a file of many repeats. A long key is compared where its line holds it instead: a copy of a
// word as long as the file would double what reading takes.
class SeenKeys {
public:
    // The slots start with room for a part whose keys are a quarter of its lines, as repeats go,
    // and grow. The entries and key texts are given room for every line's key at once (keyBytes,
    // their bytes at most): room never used costs no memory, while a growth step would hold the
    // old and the new copy at once, the peak of a part of distinct lines.
    SeenKeys(size_t lines, size_t keyBytes)
        : slots_(std::bit_ceil(std::max<size_t>(64, lines / 2))) {
        entries_.reserve(lines);
        texts_.reserve(keyBytes);
    }

    // The entry of the key, new or there already; line becomes its survivor unless the survivor
    // it has ranks higher or as high (the lines come from the last to the first).
    int Insert(const LineKey& key, uint32_t hash, int line, int rank) {
        if (2 * (entries_.size() + 1) > slots_.size())
            Grow();
        const size_t mask = slots_.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (slot.entry < 0) {
                slot = {hash, static_cast<int>(entries_.size())};
                entries_.push_back(NewEntry(key, line, rank));
                return slot.entry;
            }
            Entry& entry = entries_[static_cast<size_t>(slot.entry)];
            if (slot.hash == hash && IsKeyOf(entry, key)) {
                if (rank > entry.rank) {
                    entry.survivor = line;
                    entry.rank = rank;
                }
                return slot.entry;
            }
        }
    }

    // Asks for what the Insert of a key of that hash will read, in three steps a few lines apart,
    // each reading what the one before asked for: its first slot, the entry a slot of its hash
    // names, then that entry's key text. A key seen before costs three waits for memory otherwise.
    void PrefetchSlot(uint32_t hash) const {
        __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
    }
    void PrefetchEntry(uint32_t hash) const {
        if (const Entry* entry = LikelyEntry(hash))
            __builtin_prefetch(entry);
    }
    void PrefetchText(uint32_t hash) const {
        if (const Entry* entry = LikelyEntry(hash); entry != nullptr && entry->size != kInPlace)
            __builtin_prefetch(texts_.data() + entry->offset);
    }
    // Asks for the entry's survivor ahead of Survivor.
    void PrefetchSurvivor(int entry) const {
        __builtin_prefetch(&entries_[static_cast<size_t>(entry)]);
    }

    int Survivor(int entry) const { return entries_[static_cast<size_t>(entry)].survivor; }

private:
    struct Slot {
        uint32_t hash = 0;
        int entry = -1; // index into entries_
    };
    // Offsets and sizes fit 32 bits: the key texts are never more than the file's bytes and a
    // space a line, and a file is at most 1 GB.
    struct Entry {
        uint32_t offset; // of the key text in texts_, or of the key in longKeys_
        uint32_t size;   // of the key text; kInPlace for a long key
        int survivor;
        int rank;
    };
    static constexpr uint32_t kInPlace = std::numeric_limits<uint32_t>::max();
    static constexpr size_t kLongestCopied = 256;

    // The entry of the first slot of the hash, when that slot is taken by a key of that hash.
    const Entry* LikelyEntry(uint32_t hash) const {
        const Slot& slot = slots_[hash & (slots_.size() - 1)];
        return slot.entry >= 0 && slot.hash == hash ? &entries_[static_cast<size_t>(slot.entry)]
                                                    : nullptr;
    }

    Entry NewEntry(const LineKey& key, int line, int rank) {
        if (key.first.size() + key.last.size() > kLongestCopied) {
            longKeys_.push_back(key);
            return {static_cast<uint32_t>(longKeys_.size() - 1), kInPlace, line, rank};
        }
        const size_t offset = texts_.size();
        AppendKeyText(key, texts_);
        return {static_cast<uint32_t>(offset), static_cast<uint32_t>(texts_.size() - offset), line,
                rank};
    }

    bool IsKeyOf(const Entry& entry, const LineKey& key) const {
        if (entry.size == kInPlace)
            return SameKey(longKeys_[entry.offset], key);
        return HasKeyText(key, std::string_view(texts_).substr(entry.offset, entry.size));
    }

    void Grow() {
        std::vector<Slot> slots(std::max<size_t>(64, 2 * slots_.size()));
        const size_t mask = slots.size() - 1;
        for (const Slot& slot : slots_) {
            if (slot.entry < 0)
                continue;
            size_t i = slot.hash & mask;
            while (slots[i].entry >= 0)
                i = (i + 1) & mask;
            slots[i] = slot;
        }
        slots_.swap(slots);
    }

    std::vector<Slot> slots_;
    std::vector<Entry> entries_;
    std::string texts_;
    std::vector<LineKey> longKeys_;
};

// The indexes where the parts begin: 0 and each section header, ascending.
std::vector<int> PartStarts(const EditorState& state) {
    std::vector<int> starts = {0};
    for (int header : {state.PolygonsLine, state.PolylinesLine, state.PointsLine})
        if (header > 0)
            starts.push_back(header);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

bool IsHeader(const EditorState& state, int i) {
    return i == state.PolygonsLine || i == state.PolylinesLine || i == state.PointsLine;
}

// Among lines of equal key, the line that stays is the one the sorted section shows last. The
// sorting keeps the order of lines of equal code and scale; in the polylines of the versions before
// 1.4 the key is the code alone, and the scale orders lines of one key too. The part's own header
// comes first and the next part's header last, whatever their words.
int SortRank(const EditorState& state, std::string_view lastWord, int i, int begin, int end,
             bool byScale) {
    if (i == end)
        return std::numeric_limits<int>::max();
    if (i == begin && IsHeader(state, i))
        return std::numeric_limits<int>::min();
    return byScale ? ScaleKeyOfWord(lastWord) : 0;
}

// The most bytes the key texts of lines [begin, last] take: a key is a line's words and a space.
size_t KeyBytesBound(const std::vector<std::string_view>& lines, int begin, int last) {
    size_t bytes = 0;
    for (int i = begin; i <= last; ++i)
        bytes += lines[static_cast<size_t>(i)].size() + 1;
    return bytes;
}

// A line's key read ahead of its turn, with its hash and its rank.
struct KeyAhead {
    LineKey key;
    uint32_t hash = 0;
    int rank = 0;
};
constexpr int kKeysAhead = 16;

// Sets kept[i] for every line of [begin, end), lines in the order of the file: the line kept in
// its place, the one of equal key in the part that the sorted section shows last; the line at end
// (the next part's header), when there is one, takes part in the comparison. Lines of blanks only
// take no part and go (-1). Until the survivors are known, kept[i] holds the entry of line i's key.
void FindKeptLines(const EditorState& state, const std::vector<std::string_view>& lines, int begin,
                   int end, std::vector<int>& kept) {
    const bool polylines = begin == state.PolylinesLine;
    const bool withLastWord = polylines && state.SkinVersion == 14;
    const bool byScale = polylines && state.SkinVersion != 14;
    const int last = std::min(end, static_cast<int>(lines.size()) - 1);
    SeenKeys seen(static_cast<size_t>(last - begin + 1), KeyBytesBound(lines, begin, last));
    // The keys of the next lines are read and their slots asked for a few lines ahead: the slots
    // of a large part lie anywhere in a table far larger than the caches.
    std::array<KeyAhead, kKeysAhead> ahead;
    const auto readAhead = [&](int i) {
        KeyAhead& next = ahead[static_cast<size_t>(i) % kKeysAhead];
        const std::string_view line = lines[static_cast<size_t>(i)];
        next.key = KeyOf(line, polylines);
        next.rank = SortRank(state, next.key.last, i, begin, end, byScale);
        if (!withLastWord)
            next.key.last = {};
        next.hash = HashOf(line, next.key);
        seen.PrefetchSlot(next.hash);
    };
    const auto aheadOf = [&ahead](int i) -> const KeyAhead& {
        return ahead[static_cast<size_t>(i) % kKeysAhead];
    };
    for (int i = last; i > last - kKeysAhead && i >= begin; --i)
        readAhead(i);
    for (int i = last; i >= begin; --i) {
        const KeyAhead here = aheadOf(i);
        if (i - kKeysAhead >= begin)
            readAhead(i - kKeysAhead);
        if (i - kKeysAhead / 2 >= begin)
            seen.PrefetchEntry(aheadOf(i - kKeysAhead / 2).hash);
        if (i - kKeysAhead / 4 >= begin)
            seen.PrefetchText(aheadOf(i - kKeysAhead / 4).hash);
        const LineKey& key = here.key;
        const int entry = IsBlank(key) ? -1 : seen.Insert(key, here.hash, i, here.rank);
        // The next part's header at end is compared here and kept by its own part.
        if (i < end)
            kept[static_cast<size_t>(i)] = entry;
    }
    for (int i = begin; i < end; ++i) {
        if (i + kKeysAhead < end && kept[static_cast<size_t>(i + kKeysAhead)] >= 0)
            seen.PrefetchSurvivor(kept[static_cast<size_t>(i + kKeysAhead)]);
        const int entry = kept[static_cast<size_t>(i)];
        kept[static_cast<size_t>(i)] = entry < 0            ? -1
                                       : IsHeader(state, i) ? i
                                                            : seen.Survivor(entry);
    }
}

// Deletes the lines kept in no place of their own; the header indexes follow.
void DeleteReplaced(EditorState& state, std::vector<std::string_view>& lines,
                    const std::vector<int>& kept) {
    int* headers[] = {&state.PolygonsLine, &state.PolylinesLine, &state.PointsLine};
    size_t count = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        for (int* header : headers)
            if (*header == static_cast<int>(i))
                *header = static_cast<int>(count);
        if (kept[i] == static_cast<int>(i))
            lines[count++] = lines[i];
    }
    lines.resize(count);
}

} // namespace

std::vector<int> KeptLineIndexes(const EditorState& state, const RawLines& rawLines) {
    const std::vector<std::string_view>& lines = rawLines.Lines();
    const int count = static_cast<int>(lines.size());
    const std::vector<int> starts = PartStarts(state);
    std::vector<int> kept(lines.size(), -1);
    for (size_t p = 0; p < starts.size(); ++p) {
        const int end = p + 1 < starts.size() ? starts[p + 1] : count;
        FindKeptLines(state, lines, starts[p], end, kept);
    }
    return kept;
}

void RemoveDuplicateLines(EditorState& state, RawLines& rawLines) {
    RemoveDuplicateLines(state, rawLines, KeptLineIndexes(state, rawLines));
}

void RemoveDuplicateLines(EditorState& state, RawLines& rawLines, const std::vector<int>& kept) {
    DeleteReplaced(state, rawLines.Lines(), kept);
}

} // namespace pelvar
