#include "core/model/item.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <stdexcept>

namespace pelvar {

// The block of an item: its count of copies, then the layout of key and parts, in the block's own
// room or, once an edit outgrew that room, in a buffer of its own whose address the room holds
// (the block cannot move: every copy points at it). The layout: the end offset of the key and of
// each part in the text, then the text, key and parts one after the other.
struct Item::Block {
    std::atomic<uint32_t> refs;
    uint32_t count;    // parts
    uint32_t capacity; // bytes of the layout's room; kOwnBuffer when it is a buffer of its own
};

namespace {

using Block = Item::Block;

constexpr uint32_t kOwnBuffer = uint32_t{1} << 31;
static_assert(sizeof(Block) == 12, "the header of every item of a large file");
static_assert(alignof(Block) == 4, "the layout's offsets follow the header");

char* Room(Block* block) {
    return reinterpret_cast<char*>(block + 1);
}
const char* Room(const Block* block) {
    return reinterpret_cast<const char*>(block + 1);
}

bool HasOwnBuffer(const Block* block) {
    return (block->capacity & kOwnBuffer) != 0;
}

const char* Layout(const Block* block) {
    if (!HasOwnBuffer(block))
        return Room(block);
    const char* buffer;
    std::memcpy(&buffer, Room(block), sizeof buffer);
    return buffer;
}

const uint32_t* Ends(const char* layout) {
    return reinterpret_cast<const uint32_t*>(layout);
}

const char* Text(const char* layout, uint32_t count) {
    return layout + sizeof(uint32_t) * (count + 1);
}

// The bytes a layout of key and parts takes.
template <typename Texts> size_t LayoutSize(std::string_view key, const Texts& parts) {
    size_t size = sizeof(uint32_t) * (parts.size() + 1) + key.size();
    for (const auto& part : parts)
        size += std::string_view(part).size();
    // The offsets are 32-bit, and the top bit of the capacity tells where the layout lies.
    if (size >= kOwnBuffer)
        throw std::length_error("item too long");
    return size;
}

template <typename Texts> void Fill(char* layout, std::string_view key, const Texts& parts) {
    auto* ends = reinterpret_cast<uint32_t*>(layout);
    char* text = layout + sizeof(uint32_t) * (parts.size() + 1);
    size_t end = 0;
    const auto append = [&](std::string_view piece) {
        if (!piece.empty())
            std::memcpy(text + end, piece.data(), piece.size());
        end += piece.size();
        return static_cast<uint32_t>(end);
    };
    ends[0] = append(key);
    size_t i = 1;
    for (const auto& part : parts)
        ends[i++] = append(part);
}

Block* NewBlock(uint32_t count, size_t layoutSize) {
    // The room can always hold the address of a buffer of its own.
    const size_t room = std::max(layoutSize, sizeof(char*));
    void* memory = ::operator new(sizeof(Block) + room);
    return new (memory) Block{{1}, count, static_cast<uint32_t>(room)};
}

} // namespace

template <typename Texts> Block* Item::MakeBlock(std::string_view key, const Texts& parts) {
    const size_t size = LayoutSize(key, parts);
    Block* block = NewBlock(static_cast<uint32_t>(parts.size()), size);
    Fill(Room(block), key, parts);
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
    return {Text(layout, block_->count), Ends(layout)[0]};
}

size_t Item::PartCount() const {
    return block_ == nullptr ? 0 : block_->count;
}

std::string_view Item::Part(size_t i) const {
    const char* layout = Layout(block_);
    const uint32_t* ends = Ends(layout);
    return {Text(layout, block_->count) + ends[i], ends[i + 1] - ends[i]};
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
    const size_t size = LayoutSize(key, parts);
    auto* fresh = static_cast<char*>(::operator new(size));
    Fill(fresh, key, parts);
    const size_t capacity = block_->capacity & ~kOwnBuffer;
    if (size <= capacity) {
        std::memcpy(const_cast<char*>(Layout(block_)), fresh, size);
        ::operator delete(fresh);
    } else {
        if (HasOwnBuffer(block_))
            ::operator delete(const_cast<char*>(Layout(block_)));
        std::memcpy(Room(block_), &fresh, sizeof fresh);
        block_->capacity = static_cast<uint32_t>(size) | kOwnBuffer;
    }
    block_->count = static_cast<uint32_t>(parts.size());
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
    const char* layout = Layout(block_);
    const size_t size = sizeof(uint32_t) * (block_->count + 1) + Ends(layout)[block_->count];
    copy.block_ = NewBlock(block_->count, size);
    std::memcpy(Room(copy.block_), layout, size);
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
