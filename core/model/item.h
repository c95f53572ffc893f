#pragma once

#include <cstddef>
#include <cstdint>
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

    Item(const Item& other) noexcept;
    Item(Item&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    Item& operator=(const Item& other) noexcept;
    Item& operator=(Item&& other) noexcept;
    ~Item();

    std::string_view Key() const;
    size_t PartCount() const;
    bool HasParts() const { return PartCount() > 0; }
    // Part i, i < PartCount(). The view lasts until the item's parts are set again.
    std::string_view Part(size_t i) const;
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

    // Where key and parts live; defined with the functions that make it.
    struct Block;

private:
    template <typename Texts> static Block* MakeBlock(std::string_view key, const Texts& parts);
    template <typename Texts> void Rebuild(std::string_view key, const Texts& parts);
    void Release() noexcept;

    Block* block_ = nullptr;
};

using ItemList = std::vector<Item>;

// A copy whose items belong to the copy alone.
ItemList DeepCopy(const ItemList& list);

} // namespace pelvar
