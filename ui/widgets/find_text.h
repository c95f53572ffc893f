#pragma once

#include <QString>
#include <QStringList>

namespace pelvar {

// How the tree filter and the list of parameters to add find what is typed: in any of an
// item's texts, letter case ignored by Unicode case folding, so Cyrillic letters match too.

// The texts of one item, folded once for all the searches that follow.
QString FoldedForFind(const QStringList& texts);

// Whether the typed text, folded as FoldedForFind({typed}) folds it, occurs in an item's folded
// texts; an empty text is found everywhere.
bool IsFoundIn(const QString& folded, const QString& foldedTyped);

} // namespace pelvar
