#pragma once

#include <QString>

namespace pelvar {

// The hints that tell the three swatches of a colour apart.
inline const QString kDefaultHint = QStringLiteral("Дефолтное значение");
inline const QString kFileHint = QStringLiteral("Значение в открытом файле");
inline const QString kEditedHint = QStringLiteral("Отредактированное значение");

} // namespace pelvar
