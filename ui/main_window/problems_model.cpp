/*
 * Serves the findings to the list as a flat, read-only table. SetRows replaces all rows at once,
 * and the view then asks data for each cell's text, icon and tooltip by role. The icons come from
 * the application's style, so a QApplication must exist before the model is made.
 */
#include "ui/main_window/problems_model.h"

#include <QApplication>
#include <QStyle>

namespace pelvar {

namespace {

// The order here is the order on the screen; kColumnCount must stay last, as columnCount returns
// it.
enum Column { kLine, kPlace, kMessage, kColumnCount };

} // namespace

ProblemsModel::ProblemsModel(QObject* parent)
    : QAbstractTableModel(parent),
      errorIcon_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical)),
      warningIcon_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning)) {}

void ProblemsModel::SetRows(std::vector<ProblemRow> rows) {
    // The rows must change between these two calls, so that views drop the indexes they hold into
    // the old ones.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ProblemsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ProblemsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ProblemsModel::data(const QModelIndex& index, int role) const {
    // Row does not check its argument, so an index past the end is turned away here.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ProblemRow& row = Row(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == kLine)
            return row.line > 0 ? QString::number(row.line) : QString();
        return index.column() == kPlace ? row.place : row.message;
    case Qt::DecorationRole:
        if (index.column() == kLine)
            return row.error ? errorIcon_ : warningIcon_;
        return {};
    case Qt::ToolTipRole:
        // The line column shows the severity only as an icon, so its tooltip says it in words.
        if (index.column() == kLine)
            return row.error ? QStringLiteral("Ошибка") : QStringLiteral("Предупреждение");
        return index.column() == kPlace ? row.place : row.message;
    default:
        return {};
    }
}

QVariant ProblemsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case kLine:
        return QStringLiteral("Строка");
    case kPlace:
        return QStringLiteral("Параметр");
    case kMessage:
        return QStringLiteral("Сообщение");
    default:
        return {};
    }
}

} // namespace pelvar
