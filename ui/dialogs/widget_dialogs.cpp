/*
 * Runs the program's modal dialogs with Qt's widgets and turns each outcome into a plain value: a
 * file name, a colour, an answer, or nothing when the user cancels. The file choosers only
 * configure a QFileDialog and share one function that executes it; the information, warning, error
 * and plain messages share one that builds the box. Apart from RunModal, whose dialog belongs to
 * the caller, each method makes its dialog as a local object, so nothing carries over from one
 * call to the next.
 */
#include "ui/dialogs/widget_dialogs.h"

#include "ui/dialogs/var_skin11_dlg.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace pelvar {

namespace {

const QString kSkinFilter = QStringLiteral("Конф. файлы скинов НН (*.skin);;Все файлы (*.*)");

// Messages separate their lines with LF CR; the box wants plain line breaks.
QString BoxText(const QString& text) {
    // Only the exact pair LF CR is replaced: "A\n\rB" becomes "A\nB", while a lone LF passes
    // unchanged.
    QString result = text;
    result.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    return result;
}

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, BoxText(text), QMessageBox::Ok, parent);
    // An explicit label stays the same whatever translation of its standard buttons Qt has loaded.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
}

std::optional<QString> ExecFileDialog(QFileDialog& dialog) {
    dialog.setSizeGripEnabled(true);
    // Cancelling and an empty selection both give nullopt, so callers need a single test. Taking
    // the first name loses nothing, as the callers set file modes that allow one file.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> RunFileDialog(QFileDialog& dialog) {
    dialog.setNameFilter(kSkinFilter);
    return ExecFileDialog(dialog);
}

} // namespace

std::optional<QString> WidgetDialogs::ChooseOpenFile(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent, QStringLiteral("Открыть конфигурационный файл скина НН"), folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The suffix completes a name typed without one: "my" is taken as "my.skin".
    dialog.setDefaultSuffix(QStringLiteral("skin"));
    return RunFileDialog(dialog);
}

std::optional<QString> WidgetDialogs::ChooseSaveFile(QWidget* parent, const QString& folder,
                                                     const QString& fileName) {
    QFileDialog dialog(parent, QStringLiteral("Сохранить конфигурационный файл скинов НН"), folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(fileName);
    return RunFileDialog(dialog);
}

std::optional<QString> WidgetDialogs::ChooseImageFile(QWidget* parent, const QString& folder,
                                                      const QString& fileName) {
    QFileDialog dialog(parent, QStringLiteral("Сохранить изображение"), folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setNameFilter(QStringLiteral("Рисунки PNG (*.png)"));
    dialog.selectFile(fileName);
    return ExecFileDialog(dialog);
}

Answer WidgetDialogs::AskYesNoCancel(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Подтверждение"), BoxText(question),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Escape and the title bar's close button count as the Cancel button, so leaving the box
    // without a choice never passes for a No.
    default:
        return Answer::Cancel;
    }
}

void WidgetDialogs::ShowInformation(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Information, QStringLiteral("Информация"), text);
}

void WidgetDialogs::ShowWarning(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Warning, QStringLiteral("Предупреждение"), text);
}

void WidgetDialogs::ShowError(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Critical, QStringLiteral("Ошибка"), text);
}

void WidgetDialogs::ShowMessage(QWidget* parent, const QString& text) {
    // Without a display name of its own, the application name set in main becomes the title.
    ShowBox(parent, QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text);
}

std::optional<QString> WidgetDialogs::ChooseBrushesFile(QWidget* parent, const QString& current) {
    QFileDialog dialog(parent, QStringLiteral("Выбор файла кистей для заливки полигонов"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString png = QStringLiteral("PNG files (*.png)");
    dialog.setNameFilters({QStringLiteral("All files (*.*)"), png});
    // A QFileDialog starts with the first filter of its list, here all files, so the PNG filter
    // has to be selected explicitly, and only after the list is set.
    dialog.selectNameFilter(png);
    if (!current.isEmpty())
        dialog.selectFile(current);
    return ExecFileDialog(dialog);
}

std::optional<QColor> WidgetDialogs::ChooseColor(QWidget* parent, const QString& title,
                                                 const QColor& start) {
    QColorDialog dialog(start, parent);
    dialog.setWindowTitle(title);
    // The selected colour is valid only after acceptance, so a cancelled dialog must return before
    // it is read.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

bool WidgetDialogs::ChooseVGA(QWidget* parent, bool currentVGA) {
    VarSkin11Dlg dialog(parent);
    dialog.SetVGA(currentVGA);
    // The result of exec is not needed: if the user dismisses the chooser, the button checked at
    // that moment still counts, which is currentVGA when nothing was touched.
    dialog.exec();
    return dialog.IsVGA();
}

void WidgetDialogs::RunModal(QDialog& dialog) {
    dialog.exec();
}

} // namespace pelvar
