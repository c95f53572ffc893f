/*
 * Reads the help file once, while the dialog is built, and shows either its HTML or the reason it
 * could not be read.
 */
#include "ui/dialogs/help_dlg.h"

#include "core/model/text_file.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace pelvar {

HelpDlg::HelpDlg(QWidget* parent, const QString& helpFile) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpDlg"));
    setWindowTitle(QStringLiteral("Справка"));
    resize(560, 600);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("HelpText"));
    std::string reason;
    // The failure text is set as plain text, so a "<" in the path or reason is not taken for
    // markup. Both values go into one arg call, so a "%2" inside the path is not replaced.
    if (const std::optional<std::string> html = ReadFileBytes(helpFile.toStdString(), &reason))
        text_->setHtml(QString::fromStdString(*html));
    else
        text_->setPlainText(
            QStringLiteral("Справку не удалось прочитать из файла \"%1\": %2")
                .arg(QDir::toNativeSeparators(helpFile), QString::fromStdString(reason)));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Закрыть"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("CloseBtn"));
    // A Close button has the reject role, so it arrives as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
}

// Gives the text as displayed, without the HTML tags.
QString HelpDlg::Text() const {
    return text_->toPlainText();
}

} // namespace pelvar
