/*
 * Lets the user choose the parameter separator, the source of the brush pictures and whether the
 * preview shows. The constructor builds the controls group by group, Preset fills them from the
 * editor's state, and the getters report what is chosen. The dialog never writes to that state
 * itself, so whoever opens it has to read the getters and apply them. A brush file picked through
 * the browse dialog is read as a strip before its name stays in the box.
 */
#include "ui/dialogs/options_dlg.h"

#include "core/model/errors.h"
#include "render/brush_strip.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/fixed_dialog.h"
#include "ui/widgets/file_name_edit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

namespace pelvar {

namespace {

QGroupBox* NamedGroup(QWidget* parent, const char* name, const QString& title, QRect geometry) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(geometry);
    return group;
}

} // namespace

// Brings two kinds of failure into one form: no pictures returned, and a PelvarError thrown.
// Either way the result is empty and refusal holds the text to show; on success refusal is left
// untouched. Other exceptions pass through to the caller.
std::optional<std::vector<QImage>> ReadBrushStripOrRefuse(const QString& fileName,
                                                          QString& refusal) {
    try {
        if (std::optional<std::vector<QImage>> pictures = ReadBrushStrip(fileName))
            return pictures;
        refusal = QString::fromUtf8(kNotABrushStrip);
    } catch (const PelvarError& error) {
        refusal = QString::fromUtf8(error.what());
    }
    return std::nullopt;
}

OptionsDlg::OptionsDlg(QWidget* owner, Dialogs& dialogs) : QDialog(owner), dialogs_(dialogs) {
    setObjectName(QStringLiteral("OptionsDlg"));
    MakeFixedDialog(*this, QStringLiteral("Настройки"), QSize(324, 212));
    BuildSeparatorGroup();
    BuildBrushesGroup();
    BuildPreviewGroup();
    BuildButtons();
}

void OptionsDlg::BuildSeparatorGroup() {
    QGroupBox* group = NamedGroup(this, "RadioGroup1", QStringLiteral("Разделитель параметров"),
                                  QRect(8, 8, 303, 53));
    // Radio buttons with the same parent exclude each other, so the group box as parent is what
    // makes these two a pair, separate from the brush choice below.
    space_ = new QRadioButton(QStringLiteral("Пробел"), group);
    tab_ = new QRadioButton(QStringLiteral("Табуляция"), group);
    auto* columns = new QHBoxLayout(group);
    columns->addWidget(space_);
    columns->addWidget(tab_);
}

void OptionsDlg::BuildBrushesGroup() {
    QGroupBox* group = NamedGroup(this, "RadioGroup2",
                                  QStringLiteral("Использование шаблонов кистей для полигонов"),
                                  QRect(8, 64, 303, 63));
    standard_ = new QRadioButton(QStringLiteral("Стандартное"), group);
    standard_->setGeometry(8, 16, 200, 20);
    // "Из файла" ends where the file box begins, on the same line.
    fromFile_ = new QRadioButton(QStringLiteral("Из файла"), group);
    fromFile_->setGeometry(8, 37, 72, 20);
    // On toggled rather than clicked, so that choosing with the arrow keys counts too.
    connect(fromFile_, &QRadioButton::toggled, this, &OptionsDlg::OnBrushSourceToggled);

    brushesEdit_ = new FileNameEdit(group);
    brushesEdit_->setObjectName(QStringLiteral("BrushesEdit"));
    brushesEdit_->setGeometry(80, 36, 213, 21); // 88,100 in the dialog
    // Matches the start, when neither source is checked. If Preset then picks the standard
    // brushes, fromFile_ does not change and no signal comes to disable the box.
    brushesEdit_->setEnabled(false);
    connect(brushesEdit_, &FileNameEdit::BrowseRequested, this, &OptionsDlg::BrowseBrushes);
}

void OptionsDlg::BuildPreviewGroup() {
    QGroupBox* group =
        NamedGroup(this, "GroupBox1", QStringLiteral("Окно визуализации"), QRect(8, 132, 303, 36));
    showPreviewBox_ = new QCheckBox(QStringLiteral("Показывать"), group);
    showPreviewBox_->setObjectName(QStringLiteral("CheckBox1"));
    showPreviewBox_->move(8, 14);
    showPreviewBox_->adjustSize();
}

void OptionsDlg::BuildButtons() {
    // Written with the Cyrillic letters О and К.
    auto* ok = new QPushButton(QStringLiteral("ОК"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setGeometry(77, 184, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    cancel->setGeometry(169, 184, 75, 25);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// A separator other than one space selects the tab button, so "\t" does. Checking fromFile_ fires
// its toggled signal, which enables the file box. With standard brushes the stored file name is
// not shown.
void OptionsDlg::Preset(const EditorState& state) {
    (state.ParamSeparator != " " ? tab_ : space_)->setChecked(true);
    (state.StandardBrushes ? standard_ : fromFile_)->setChecked(true);
    if (!state.StandardBrushes)
        brushesEdit_->SetFileName(QString::fromStdString(state.BrushesFileName));
    showPreviewBox_->setChecked(state.ShowPreview);
}

bool OptionsDlg::TabSeparator() const {
    return tab_->isChecked();
}

// An empty result stands for the standard brushes, but also comes back when "Из файла" is chosen
// and the box is empty.
QString OptionsDlg::BrushesFile() const {
    return fromFile_->isChecked() ? brushesEdit_->FileName() : QString();
}

bool OptionsDlg::ShowPreview() const {
    return showPreviewBox_->isChecked();
}

// Runs when fromFile_ is switched on and when it is switched off, since checking standard_
// unchecks it; one connection covers both. Leaving the file choice clears the name, so going to
// "Стандартное" and back gives an empty box.
void OptionsDlg::OnBrushSourceToggled() {
    brushesEdit_->setEnabled(fromFile_->isChecked());
    if (!fromFile_->isChecked())
        brushesEdit_->SetFileName(QString());
}

// Cancelling keeps the name in the box, while a refused file comes back as an empty name and so
// replaces the earlier one.
void OptionsDlg::BrowseBrushes() {
    const std::optional<QString> chosen =
        dialogs_.ChooseBrushesFile(this, brushesEdit_->FileName());
    if (!chosen)
        return;
    QString name = *chosen;
    BrushesEditAfterDialog(name);
    brushesEdit_->SetFileName(name);
}

// Changes name in place: a readable strip leaves it as it is, a refused one empties it after the
// message. Only success or failure matters here, so the decoded pictures are dropped.
void OptionsDlg::BrushesEditAfterDialog(QString& name) {
    // The whole strip is decoded, so that a file that only begins like one is refused here.
    QString refusal;
    if (ReadBrushStripOrRefuse(name, refusal))
        return;
    dialogs_.ShowMessage(this, refusal);
    name.clear();
}

} // namespace pelvar
