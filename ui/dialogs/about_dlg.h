#pragma once

#include <QDialog>

class QIcon;
class QLabel;

namespace pelvar {

// "О программе": the program's icon, version, author and change history.
class AboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit AboutDlg(QWidget* parent = nullptr);

    void SetIcon(const QIcon& icon);
    void SetVersion(const QString& version);

private:
    QLabel* picture_;
    QLabel* version_;
};

} // namespace pelvar
