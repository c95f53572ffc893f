/*
 * Duplicates an item list with a new parts vector per item, since copying an Item alone would
 * share its parts; null parts stay null.
 */
#include "core/model/item.h"

namespace pelvar {

ItemList DeepCopy(const ItemList& list) {
    ItemList copy;
    copy.reserve(list.size());
    for (const Item& item : list)
        copy.push_back({item.key, item.parts ? MakeParts(*item.parts) : nullptr});
    return copy;
}

} // namespace pelvar
