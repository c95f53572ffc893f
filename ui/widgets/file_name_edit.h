#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace pelvar {

// A file-name box: the name cannot be typed, it comes only from the file dialog that the browse
// button at its right end asks for (BrowseRequested).
class FileNameEdit : public QWidget {
    Q_OBJECT
public:
    explicit FileNameEdit(QWidget* parent = nullptr);

    QString FileName() const;
    void SetFileName(const QString& name);
    QToolButton* BrowseButton() const { return browse_; }

signals:
    void BrowseRequested();

private:
    QLineEdit* name_;
    QToolButton* browse_;
};

} // namespace pelvar
