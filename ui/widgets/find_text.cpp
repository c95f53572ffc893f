#include "ui/widgets/find_text.h"

namespace pelvar {

// A line break lies between the texts, so nothing typed on one line is found across two.
QString FoldedForFind(const QStringList& texts) {
    return texts.join(QLatin1Char('\n')).toCaseFolded();
}

bool IsFoundIn(const QString& folded, const QString& foldedTyped) {
    return folded.contains(foldedTyped);
}

} // namespace pelvar
