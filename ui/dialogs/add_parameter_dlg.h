#pragma once

#include "core/editing/added_parameters.h"

#include <QDialog>

#include <optional>
#include <vector>

class QDialogButtonBox;
class QLineEdit;
class QTreeWidget;

namespace pelvar {

// "Добавить параметр": the general parameters the file lacks, by caption and key, with a filter
// box that finds as the tree's does (ParameterFilter over ParameterList). The arrow keys choose
// from the box; Enter or a double-click adds the parameter chosen.
class AddParameterDlg : public QDialog {
    Q_OBJECT
public:
    AddParameterDlg(QWidget* parent, const std::vector<OfferedParameter>& offered);

    // The catalogue index of the parameter chosen; none while no shown row is chosen.
    std::optional<int> Chosen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Filter(const QString& typed);
    void UpdateButton();

    QLineEdit* filter_;
    QTreeWidget* list_;
    QDialogButtonBox* buttons_;
};

} // namespace pelvar
