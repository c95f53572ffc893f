#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace pelvar {

// One element of SkinLines, a section list or OutputLines: a key (the first word of a file line)
// with its parts, [0] the end code or "-1", [1..] the rest of each line of the item.
//
// A copy of an item is the same item: SkinLines and the section lists hold copies, and a part set
// through one of them is seen through the others. The key never changes; an item that is to have
// parts of its own is assigned a new item (Copy, or one made from its key). Key and parts live in
// one counted block: a large file is mostly one-line items, and an allocation each for key,
// parts and their list would take several times the bytes of the line.
class Item {
public:
    // No key and no parts.
    Item() = default;
    Item(std::string_view key, std::initializer_list<std::string_view> parts);
    Item(std::string_view key, const std::vector<std::string_view>& parts);
    Item(std::string_view key, const std::vector<std::string>& parts);

    Item(const Item& other) noexcept : block_(other.block_) {
        if (block_ != nullptr)
            block_->refs.fetch_add(1, std::memory_order_relaxed);
    }
    Item(Item&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    Item& operator=(const Item& other) noexcept {
        if (other.block_ != nullptr)
            other.block_->refs.fetch_add(1, std::memory_order_relaxed);
        Release();
        block_ = other.block_;
        return *this;
    }
    Item& operator=(Item&& other) noexcept {
        if (this != &other) {
            Release();
            block_ = other.block_;
            other.block_ = nullptr;
        }
        return *this;
    }
    ~Item() { Release(); }

    std::string_view Key() const {
        if (block_ == nullptr)
            return {};
        const char* layout = block_->Layout();
        return {block_->Text(layout), block_->End(layout, 0)};
    }
    size_t PartCount() const { return block_ == nullptr ? 0 : block_->Count(); }
    bool HasParts() const { return PartCount() > 0; }
    // Part i, i < PartCount(). The view lasts until the item's parts are set again.
    std::string_view Part(size_t i) const {
        const char* layout = block_->Layout();
        const size_t begin = block_->End(layout, i);
        return {block_->Text(layout) + begin, block_->End(layout, i + 1) - begin};
    }
    // A copy of every part.
    std::vector<std::string> Parts() const;

    // Part i, i < PartCount(), becomes text, for every copy of the item.
    void SetPart(size_t i, std::string_view text);
    // The parts become parts, for every copy of the item; an item without key takes them alone.
    void SetParts(const std::vector<std::string>& parts);

    // The same key and parts, held by the result alone.
    Item Copy() const;
    // Whether other is a copy of this item (or both have neither key nor parts of their own).
    bool SameItem(const Item& other) const { return block_ == other.block_; }
    // What tells this item from every other while both live: for tables keyed by item.
    const void* Identity() const { return block_; }

    // Where key and parts live: the count of copies and the shape of the layout, then the layout
    // of key and parts in the block's own room or, once an edit outgrew that room, in a buffer of
    // its own whose address the room holds (the block cannot move: every copy points at it). The
    // layout: the end offset of the key and of each part in the text, 16 bits wide when the text
    // is shorter than 64 KB (a line of a skin almost always is), else 32; then the text, key and
    // parts one after the other.
    struct Block {
        static constexpr uint32_t kOwnBuffer = uint32_t{1} << 31;
        static constexpr uint32_t kWide = uint32_t{1} << 30;
        static constexpr uint32_t kCountBits = kWide - 1;

        std::atomic<uint32_t> refs;
        uint32_t shape; // the count of parts, kWide and kOwnBuffer

        uint32_t Count() const { return shape & kCountBits; }
        bool IsWide() const { return (shape & kWide) != 0; }
        bool HasOwnBuffer() const { return (shape & kOwnBuffer) != 0; }
        char* Room() { return reinterpret_cast<char*>(this + 1); }
        const char* Room() const { return reinterpret_cast<const char*>(this + 1); }
        const char* Layout() const {
            if (!HasOwnBuffer())
                return Room();
            const char* buffer;
            std::memcpy(&buffer, Room(), sizeof buffer);
            return buffer;
        }
        // Offset i of the layout: 0 the end of the key, i the end of part i - 1.
        size_t End(const char* layout, size_t i) const {
            if (IsWide())
                return reinterpret_cast<const uint32_t*>(layout)[i];
            return reinterpret_cast<const uint16_t*>(layout)[i];
        }
        static size_t OffsetsSize(size_t count, bool wide) {
            return (count + 1) * (wide ? sizeof(uint32_t) : sizeof(uint16_t));
        }
        const char* Text(const char* layout) const {
            return layout + OffsetsSize(Count(), IsWide());
        }
    };

private:
    template <typename Texts> static Block* MakeBlock(std::string_view key, const Texts& parts);
    template <typename Texts> void Rebuild(std::string_view key, const Texts& parts);
    void Release() noexcept {
        if (block_ != nullptr && block_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            Free(block_);
    }
    static void Free(Block* block) noexcept;

    Block* block_ = nullptr;
};

using ItemList = std::vector<Item>;

// A copy whose items belong to the copy alone.
ItemList DeepCopy(const ItemList& list);

} // namespace pelvar
