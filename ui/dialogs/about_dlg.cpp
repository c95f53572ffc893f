/*
 * Builds the about box from child widgets placed by pixel, with no layout. The constructor leaves
 * the picture and the version label empty; SetIcon and SetVersion fill them and fit each label to
 * its new content. The dialog owns its child widgets and deletes them with itself.
 */
#include "ui/dialogs/about_dlg.h"

#include "ui/dialogs/fixed_dialog.h"

#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace pelvar {

namespace {

// Newest first.
const char* const kHistory = R"(2.0.0.0
- Программа написана заново (C++20, Qt 6); рядом с ней работает pelvar-cli для пакетной обработки файлов.
- Сохранение не портит файл: при ошибке записи старый файл остаётся на месте.
- Закрытие окна при несохранённых изменениях спрашивает о сохранении, как команда "Выход".
- "Да" с последующей отменой диалога сохранения отменяет загрузку или выход, изменения остаются.
- Файл, который не удалось загрузить, не меняет уже открытый файл.
- Временные файлы не создаются.
- Шаблоны кистей для полигонов можно взять из PNG-файла (меню "Настройки"); файл проверяется целиком, повреждённый или слишком большой (более 64 МБ) не принимается.
- Файл можно открыть из командной строки: pelvar ФАЙЛ.skin; Ctrl+O - загрузить, Ctrl+S - сохранить.

1.x
- Редактирование файлов .skin версий 1.1 - 1.4 с выбором варианта экрана (QVGA или VGA).
- Сохранение в версиях 1.1, 1.2 и 1.3 с преобразованием 1.1 -> 1.2 -> 1.3.)";

// Without a layout nothing fits the label to its text, so it is sized here, once. A text set later
// needs another adjustSize.
QLabel* AddLabel(QWidget* parent, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

AboutDlg::AboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutDlg"));
    // Comes before the labels because it sets the dialog's font, which they inherit and which
    // adjustSize measures with.
    MakeFixedDialog(*this, QStringLiteral("О программе"), QSize(336, 239));

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setGeometry(8, 8, 33, 33);

    auto* title = new QLabel(
        QStringLiteral("Программа для редактирования конфигурационных файлов скинов НН"), this);
    title->setGeometry(55, 8, 273, 29);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);

    AddLabel(this, QStringLiteral("Версия:"), 55, 50);
    // Created empty to hold its place. The author label starts at 243, which leaves the version
    // 143 pixels from its left edge at 100.
    version_ = AddLabel(this, QString(), 100, 50);
    version_->setObjectName(QStringLiteral("VersionLabel"));
    AddLabel(this, QStringLiteral("Автор: Kestovan"), 243, 50);
    AddLabel(this, QStringLiteral("История:"), 8, 76);

    auto* history = new QPlainTextEdit(QString::fromUtf8(kHistory), this);
    history->setObjectName(QStringLiteral("Memo1"));
    history->setGeometry(8, 93, 319, 111);
    history->setReadOnly(true);
    history->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = history->palette();
    // The read-only history gets the window's background colour, so that it does not look like a
    // box to type in. Setting Base without a colour group covers the active, inactive and disabled
    // states alike.
    palette.setColor(QPalette::Base, palette.color(QPalette::Inactive, QPalette::Window));
    history->setPalette(palette);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(253, 210, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// An icon is not scaled up, so the pixmap can be smaller than 32 by 32; the label shrinks to what
// it got.
void AboutDlg::SetIcon(const QIcon& icon) {
    picture_->setPixmap(icon.pixmap(32, 32));
    picture_->adjustSize();
}

// The label was sized for an empty text, so without the second call the version would be cut off.
void AboutDlg::SetVersion(const QString& version) {
    version_->setText(version);
    version_->adjustSize();
}

} // namespace pelvar
