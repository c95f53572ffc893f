/*
 * Builds, edits and frees the counted block in which an item's key and parts live. A constructor
 * measures the text, allocates header and layout in one piece, then writes the end offsets and the
 * text behind them. Edits go through Rebuild, which keeps the block at its address and replaces
 * the layout alone, so copies that point at the block see the change. The atomic count covers the
 * block's lifetime and not its contents: threads that share an item must order their edits and
 * reads themselves.
 */
#include "core/model/item.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace pelvar {
namespace {

using Block = Item::Block;

constexpr uint32_t kOwnBuffer = Block::kOwnBuffer;
constexpr uint32_t kWide = Block::kWide;
constexpr uint32_t kCountBits = Block::kCountBits;
// The offsets of a wide layout are 32 bits wide; a file, and so an item, is at most 1 GB.
constexpr size_t kLongest = std::numeric_limits<uint32_t>::max();
static_assert(sizeof(Block) == 8, "the header of every item of a large file");

// The bytes of a layout's text: key and parts.
template <typename Texts> size_t TextSize(std::string_view key, const Texts& parts) {
    size_t size = key.size();
    for (const auto& part : parts)
        size += std::string_view(part).size();
    // The count shares one word with the two flag bits, so a larger one would spill into kWide.
    if (size > kLongest || parts.size() > kCountBits)
        throw std::length_error("item too long");
    return size;
}

struct Shape {
    size_t count;
    bool wide;
    size_t layoutSize;
};

template <typename Texts> Shape ShapeOf(std::string_view key, const Texts& parts) {
    const size_t text = TextSize(key, parts);
    // 65535 bytes of text still fit 16-bit offsets, 65536 do not. Key "AB" with parts "-1" and
    // "xyz" has 7 bytes of text and three offsets of 2 bytes, a layout of 13 bytes with the ends
    // 2, 4 and 7.
    const bool wide = text > std::numeric_limits<uint16_t>::max();
    return {parts.size(), wide, Block::OffsetsSize(parts.size(), wide) + text};
}

uint32_t ShapeBits(const Shape& shape) {
    return static_cast<uint32_t>(shape.count) | (shape.wide ? kWide : 0);
}

template <typename Offset, typename Texts>
void FillAs(char* layout, std::string_view key, const Texts& parts) {
    auto* ends = reinterpret_cast<Offset*>(layout);
    char* text = layout + sizeof(Offset) * (parts.size() + 1);
    size_t end = 0;
    const auto append = [&](std::string_view piece) {
        // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
        if (!piece.empty())
            std::memcpy(text + end, piece.data(), piece.size());
        // The cast loses nothing: Offset was chosen by the length of the whole text, which is the
        // largest end.
        end += piece.size();
        return static_cast<Offset>(end);
    };
    ends[0] = append(key);
    size_t i = 1;
    for (const auto& part : parts)
        ends[i++] = append(part);
}

template <typename Texts>
void Fill(char* layout, const Shape& shape, std::string_view key, const Texts& parts) {
    if (shape.wide)
        FillAs<uint32_t>(layout, key, parts);
    else
        FillAs<uint16_t>(layout, key, parts);
}

// The block starts with one reference and without kOwnBuffer, so Layout() is its room; the caller
// must fill that before anything reads it.
Block* NewBlock(const Shape& shape) {
    // The room can always hold the address of a buffer of its own.
    const size_t room = std::max(shape.layoutSize, sizeof(char*));
    void* memory = ::operator new(sizeof(Block) + room);
    return new (memory) Block{{1}, ShapeBits(shape)};
}

// The bytes the block's layout takes now: no more than its room (or its own buffer) holds.
size_t LayoutSize(const Block* block) {
    const size_t count = block->Count();
    return Block::OffsetsSize(count, block->IsWide()) + block->End(block->Layout(), count);
}

} // namespace

template <typename Texts> Block* Item::MakeBlock(std::string_view key, const Texts& parts) {
    // Measured before anything is allocated, so an item that is too long throws with no block to
    // give back.
    const Shape shape = ShapeOf(key, parts);
    Block* block = NewBlock(shape);
    Fill(block->Room(), shape, key, parts);
    return block;
}

Item::Item(std::string_view key, std::initializer_list<std::string_view> parts)
    : block_(MakeBlock(key, parts)) {}

Item::Item(std::string_view key, const std::vector<std::string_view>& parts)
    : block_(MakeBlock(key, parts)) {}

Item::Item(std::string_view key, const std::vector<std::string>& parts)
    : block_(MakeBlock(key, parts)) {}

void Item::Free(Block* block) noexcept {
    // The room holds the buffer's address, so the buffer goes before the block.
    if (block->HasOwnBuffer())
        ::operator delete(const_cast<char*>(block->Layout()));
    block->~Block();
    ::operator delete(block);
}

std::vector<std::string> Item::Parts() const {
    std::vector<std::string> parts;
    parts.reserve(PartCount());
    for (size_t i = 0; i < PartCount(); ++i)
        parts.emplace_back(Part(i));
    return parts;
}

template <typename Texts> void Item::Rebuild(std::string_view key, const Texts& parts) {
    // There is no block to share yet: this item gets one of its own, and earlier copies of it stay
    // empty.
    if (block_ == nullptr) {
        block_ = MakeBlock(key, parts);
        return;
    }
    // Made apart first: key and parts may be views of the layout they replace.
    const Shape shape = ShapeOf(key, parts);
    auto* fresh = static_cast<char*>(::operator new(shape.layoutSize));
    Fill(fresh, shape, key, parts);
    const uint32_t own = block_->shape & kOwnBuffer;
    // The capacity is not stored, so the layout in use sets the limit: one cut from 40 bytes to 20
    // moves to a new buffer when it grows to 30.
    if (shape.layoutSize <= LayoutSize(block_)) {
        std::memcpy(const_cast<char*>(block_->Layout()), fresh, shape.layoutSize);
        ::operator delete(fresh);
        block_->shape = ShapeBits(shape) | own;
        return;
    }
    // Freed only now that Fill has read the old text, and before the room, which holds this
    // address, is overwritten.
    if (own != 0)
        ::operator delete(const_cast<char*>(block_->Layout()));
    std::memcpy(block_->Room(), &fresh, sizeof fresh);
    // From here on Layout() reads the start of the room as an address instead of offsets.
    block_->shape = ShapeBits(shape) | kOwnBuffer;
}

void Item::SetPart(size_t i, std::string_view text) {
    std::vector<std::string_view> parts;
    parts.reserve(PartCount());
    // These are views of the current layout, which Rebuild may overwrite or free; none may be used
    // after it.
    for (size_t k = 0; k < PartCount(); ++k)
        parts.push_back(k == i ? text : Part(k));
    Rebuild(Key(), parts);
}

void Item::SetParts(const std::vector<std::string>& parts) {
    Rebuild(Key(), parts);
}

Item Item::Copy() const {
    Item copy;
    if (block_ == nullptr)
        return copy;
    const Shape shape{block_->Count(), block_->IsWide(), LayoutSize(block_)};
    copy.block_ = NewBlock(shape);
    // Offsets count from the start of the text, so the bytes hold at any address. Text from an own
    // buffer lands in the new block's room, and ShapeBits leaves kOwnBuffer unset to match.
    std::memcpy(copy.block_->Room(), block_->Layout(), shape.layoutSize);
    return copy;
}

ItemList DeepCopy(const ItemList& list) {
    ItemList copy;
    copy.reserve(list.size());
    // Two elements that were the same item become separate items in the copy.
    for (const Item& item : list)
        copy.push_back(item.Copy());
    return copy;
}

} // namespace pelvar
