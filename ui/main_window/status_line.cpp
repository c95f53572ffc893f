/*
 * Shows the state of the open file in permanent fields and passing messages beside them. ShowFile
 * refills the five fields from the editor state and hides the empty ones. Tell shows a message for
 * a limited time. The free functions at the end only compose texts: what happened to a colour that
 * was not kept, and what a save left out.
 */
#include "ui/main_window/status_line.h"

#include "core/editing/panel_reactions.h"
#include "core/model/scale_rows.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/words.h"
#include "core/reading/entry_place.h"

#include <QLabel>

namespace pelvar {

namespace {

// A message stays this long unless another one takes its place.
constexpr int kMessageMs = 15000;

// Permanent widgets are not covered by showMessage, so the file state stays in view beside a
// message. Plain text keeps a file name with "<" in it from being read as markup.
QLabel* AddField(QStatusBar& bar, const char* name) {
    auto* label = new QLabel(&bar);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    bar.addPermanentWidget(label);
    return label;
}

QString Utf8(const std::string& cp1251) {
    return QString::fromStdString(Cp1251ToUtf8(cp1251));
}

// An object's key as its line is written: an inserted one-letter code is right-aligned.
QString ObjectName(const std::string& key) {
    return QLatin1Char('"') + Utf8(TrimSpaces(key)) + QLatin1Char('"');
}

// Rows count from 1 and the names from 0, so row 1 takes ScaleRowNames[0]. A row outside 1 to
// kValueCount is shown as its number.
QString RowName(const std::string& valueText) {
    const int row = DefinitionRow(ValuePart(valueText));
    const QString name = row >= 1 && row <= kValueCount
                             ? QString::fromUtf8(ScaleRowNames[static_cast<size_t>(row - 1)])
                             : QString::number(row);
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// dropped must not be empty, as front() is read either way. One line is described in full, with
// the row it repeats; for several, the text gives their number and names the first.
QString DroppedLinesText(const std::vector<DroppedScaleLine>& dropped) {
    if (dropped.size() == 1) {
        const DroppedScaleLine& line = dropped.front();
        // The three texts go in with one arg call, so a "%2" inside a name is not replaced in
        // turn.
        return QStringLiteral("строка %1 линии %2 не записана: она совпадает со строкой %3")
            .arg(RowName(line.text), ObjectName(line.key), RowName(line.next));
    }
    return QStringLiteral("не записано строк масштабов, совпадающих со следующей строкой той же "
                          "линии: %1 (первая — %2 линии %3)")
        .arg(dropped.size())
        .arg(RowName(dropped.front().text), ObjectName(dropped.front().key));
}

QString UnwrittenText(const std::vector<std::string>& keys) {
    QStringList names;
    for (const std::string& key : keys)
        names << ObjectName(key);
    return (keys.size() == 1 ? QStringLiteral("объект %1 не записан: у него не осталось "
                                              "ни одного определения")
                             : QStringLiteral("не записаны объекты без единого определения: %1"))
        .arg(names.join(QStringLiteral(", ")));
}

} // namespace

// Members are initialised in the order of their declaration, and each AddField call appends to the
// bar, so that order is also the order of the fields on the screen.
StatusLine::StatusLine(QWidget* parent)
    : QStatusBar(parent), file_(AddField(*this, "StatusFile")),
      version_(AddField(*this, "StatusVersion")), variant_(AddField(*this, "StatusVariant")),
      separator_(AddField(*this, "StatusSeparator")), modified_(AddField(*this, "StatusModified")) {
    setObjectName(QStringLiteral("StatusBar"));
}

void StatusLine::ShowFile(const EditorState& state, const QString& fileName) {
    const bool loaded = state.FileLoaded;
    file_->setText(loaded ? fileName : QString());
    // SkinVersion holds the version times ten: 14 is shown as 1.4.
    version_->setText(
        loaded
            ? QStringLiteral("версия %1.%2").arg(state.SkinVersion / 10).arg(state.SkinVersion % 10)
            : QString());
    variant_->setText(loaded ? (state.UseVGA ? QStringLiteral("VGA") : QStringLiteral("QVGA"))
                             : QString());
    // Only a separator of exactly one tab is shown as TAB; any other value is shown as a space.
    separator_->setText(!loaded                        ? QString()
                        : state.ParamSeparator == "\t" ? QStringLiteral("разделитель: TAB")
                                                       : QStringLiteral("разделитель: пробел"));
    modified_->setText(loaded && state.FileModified ? QStringLiteral("изменён") : QString());
    // Runs after all the texts are set, since visibility follows from them. With no file loaded
    // all five are empty and hidden.
    for (QLabel* field : {file_, version_, variant_, separator_, modified_})
        field->setVisible(!field->text().isEmpty());
}

void StatusLine::Tell(const QString& message) {
    showMessage(message, kMessageMs);
}

QString DroppedColorText() {
    // The length is passed along, so the text need not end in a zero byte.
    return QString::fromUtf8(kWrongColorText.data(), qsizetype(kWrongColorText.size())) +
           QStringLiteral(": значение не сохранено");
}

// Objects come before scale lines, parted by a semicolon. The helpers are called only for lists
// that are not empty, which DroppedLinesText relies on.
QString SavedText(const SaveOmissions& omissions) {
    QStringList left;
    if (!omissions.unwrittenObjects.empty())
        left << UnwrittenText(omissions.unwrittenObjects);
    if (!omissions.droppedLines.empty())
        left << DroppedLinesText(omissions.droppedLines);
    if (left.isEmpty())
        return QStringLiteral("Файл сохранён");
    return QStringLiteral("Файл сохранён; ") + left.join(QStringLiteral("; "));
}

} // namespace pelvar
