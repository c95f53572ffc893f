#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QString>

#include <vector>

namespace pelvar {

// One finding of check as the problems list shows it.
struct ProblemRow {
    bool error = false;
    int line = 0;    // file line from 1; 0 when none can be told
    QString place;   // the entry's tree caption and key, or the line's key
    QString message; // as check prints it
    int entry = 0;   // the catalogue entry it points at, one the tree shows; 0 for none
    int row = 0;     // the 1.4 scale row (1 to 30) it points at; 0 for none
};

// The rows of the problems list: severity icon and line, caption and key, message. A model
// rather than a widget's own items: a large file has tens of thousands of findings.
class ProblemsModel : public QAbstractTableModel {
public:
    explicit ProblemsModel(QObject* parent = nullptr);

    void SetRows(std::vector<ProblemRow> rows);
    const ProblemRow& Row(int row) const { return rows_[static_cast<size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ProblemRow> rows_;
    QIcon errorIcon_;
    QIcon warningIcon_;
};

} // namespace pelvar
