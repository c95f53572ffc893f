#pragma once

#include <QDialog>

class QTextBrowser;

namespace pelvar {

// "Справка": the short help that comes with the program, an HTML file of the data folder. A
// help file that is missing or unreadable is named in the dialog instead.
class HelpDlg : public QDialog {
    Q_OBJECT
public:
    HelpDlg(QWidget* parent, const QString& helpFile);

    QString Text() const;

private:
    QTextBrowser* text_;
};

} // namespace pelvar
