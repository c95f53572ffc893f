#include "core/model/item.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace pelvar {

// The block of an item: its count of copies and the shape of its layout, then the layout of key
// and parts in the block's own room or, once an edit outgrew that room, in a buffer of its own
// whose address the room holds (the block cannot move: every copy points at it). The layout: the
// end offset of the key and of each part in the text, 16 bits wide when the text is shorter than
// 64 KB (a line of a skin almost always is), else 32; then the text, key and parts one after the
// other.
struct Item::Block {
    std::atomic<uint32_t> refs;
    uint32_t shape; // the count of parts, kWide and kOwnBuffer
};

namespace {

using Block = Item::Block;

constexpr uint32_t kOwnBuffer = uint32_t{1} << 31;
constexpr uint32_t kWide = uint32_t{1} << 30;
constexpr uint32_t kCountBits = kWide - 1;
// The offsets of a wide layout are 32 bits wide; a file, and so an item, is at most 1 GB.
constexpr size_t kLongest = std::numeric_limits<uint32_t>::max();
static_assert(sizeof(Block) == 8, "the header of every item of a large file");

char* Room(Block* block) {
    return reinterpret_cast<char*>(block + 1);
}
const char* Room(const Block* block) {
    return reinterpret_cast<const char*>(block + 1);
}

bool HasOwnBuffer(const Block* block) {
    return (block->shape & kOwnBuffer) != 0;
}
bool IsWide(const Block* block) {
    return (block->shape & kWide) != 0;
}
uint32_t CountOf(const Block* block) {
    return block->shape & kCountBits;
}

const char* Layout(const Block* block) {
    if (!HasOwnBuffer(block))
        return Room(block);
    const char* buffer;
    std::memcpy(&buffer, Room(block), sizeof buffer);
    return buffer;
}

// Offset i of the layout: 0 the end of the key, i the end of part i - 1.
size_t End(const Block* block, const char* layout, size_t i) {
    if (IsWide(block))
        return reinterpret_cast<const uint32_t*>(layout)[i];
    return reinterpret_cast<const uint16_t*>(layout)[i];
}

size_t OffsetsSize(size_t count, bool wide) {
    return (count + 1) * (wide ? sizeof(uint32_t) : sizeof(uint16_t));
}

const char* Text(const Block* block, const char* layout) {
    return layout + OffsetsSize(CountOf(block), IsWide(block));
}

// The bytes of a layout's text: key and parts.
template <typename Texts> size_t TextSize(std::string_view key, const Texts& parts) {
    size_t size = key.size();
    for (const auto& part : parts)
        size += std::string_view(part).size();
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
    const bool wide = text > std::numeric_limits<uint16_t>::max();
    return {parts.size(), wide, OffsetsSize(parts.size(), wide) + text};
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
        if (!piece.empty())
            std::memcpy(text + end, piece.data(), piece.size());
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

Block* NewBlock(const Shape& shape) {
    // The room can always hold the address of a buffer of its own.
    const size_t room = std::max(shape.layoutSize, sizeof(char*));
    void* memory = ::operator new(sizeof(Block) + room);
    return new (memory) Block{{1}, ShapeBits(shape)};
}

// The bytes the block's layout takes now: no more than its room (or its own buffer) holds.
size_t LayoutSize(const Block* block) {
    const size_t count = CountOf(block);
    return OffsetsSize(count, IsWide(block)) + End(block, Layout(block), count);
}

} // namespace

template <typename Texts> Block* Item::MakeBlock(std::string_view key, const Texts& parts) {
    const Shape shape = ShapeOf(key, parts);
    Block* block = NewBlock(shape);
    Fill(Room(block), shape, key, parts);
    return block;
}

Item::Item(std::string_view key, std::initializer_list<std::string_view> parts)
    : block_(MakeBlock(key, parts)) {}

Item::Item(std::string_view key, const std::vector<std::string_view>& parts)
    : block_(MakeBlock(key, parts)) {}

Item::Item(std::string_view key, const std::vector<std::string>& parts)
    : block_(MakeBlock(key, parts)) {}

Item::Item(const Item& other) noexcept : block_(other.block_) {
    if (block_ != nullptr)
        block_->refs.fetch_add(1, std::memory_order_relaxed);
}

Item& Item::operator=(const Item& other) noexcept {
    if (other.block_ != nullptr)
        other.block_->refs.fetch_add(1, std::memory_order_relaxed);
    Release();
    block_ = other.block_;
    return *this;
}

Item& Item::operator=(Item&& other) noexcept {
    if (this != &other) {
        Release();
        block_ = other.block_;
        other.block_ = nullptr;
    }
    return *this;
}

Item::~Item() {
    Release();
}

void Item::Release() noexcept {
    if (block_ == nullptr || block_->refs.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    if (HasOwnBuffer(block_))
        ::operator delete(const_cast<char*>(Layout(block_)));
    block_->~Block();
    ::operator delete(block_);
}

std::string_view Item::Key() const {
    if (block_ == nullptr)
        return {};
    const char* layout = Layout(block_);
    return {Text(block_, layout), End(block_, layout, 0)};
}

size_t Item::PartCount() const {
    return block_ == nullptr ? 0 : CountOf(block_);
}

std::string_view Item::Part(size_t i) const {
    const char* layout = Layout(block_);
    const size_t begin = End(block_, layout, i);
    return {Text(block_, layout) + begin, End(block_, layout, i + 1) - begin};
}

std::vector<std::string> Item::Parts() const {
    std::vector<std::string> parts;
    parts.reserve(PartCount());
    for (size_t i = 0; i < PartCount(); ++i)
        parts.emplace_back(Part(i));
    return parts;
}

template <typename Texts> void Item::Rebuild(std::string_view key, const Texts& parts) {
    if (block_ == nullptr) {
        block_ = MakeBlock(key, parts);
        return;
    }
    // Made apart first: key and parts may be views of the layout they replace.
    const Shape shape = ShapeOf(key, parts);
    auto* fresh = static_cast<char*>(::operator new(shape.layoutSize));
    Fill(fresh, shape, key, parts);
    const uint32_t own = block_->shape & kOwnBuffer;
    if (shape.layoutSize <= LayoutSize(block_)) {
        std::memcpy(const_cast<char*>(Layout(block_)), fresh, shape.layoutSize);
        ::operator delete(fresh);
        block_->shape = ShapeBits(shape) | own;
        return;
    }
    if (own != 0)
        ::operator delete(const_cast<char*>(Layout(block_)));
    std::memcpy(Room(block_), &fresh, sizeof fresh);
    block_->shape = ShapeBits(shape) | kOwnBuffer;
}

void Item::SetPart(size_t i, std::string_view text) {
    std::vector<std::string_view> parts;
    parts.reserve(PartCount());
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
    const Shape shape{CountOf(block_), IsWide(block_), LayoutSize(block_)};
    copy.block_ = NewBlock(shape);
    std::memcpy(Room(copy.block_), Layout(block_), shape.layoutSize);
    return copy;
}

ItemList DeepCopy(const ItemList& list) {
    ItemList copy;
    copy.reserve(list.size());
    for (const Item& item : list)
        copy.push_back(item.Copy());
    return copy;
}

} // namespace pelvar
