/*
 * Builds the main window in code and connects its menus, tree and editing panels to the handlers.
 * The building steps depend on each other: the frame creates the client area and the tree that the
 * panels and the Tab order need, and the panels must exist before the brush list is filled.
 * RunCommand is the common guard around a command: it turns an exception into an error box and
 * then refreshes the shown file state, and closing the window goes through it too.
 */
#include "ui/main_window/main_form.h"

#include "core/model/data_dir.h"
#include "core/model/system_errors.h"
#include "render/brush_patterns.h"
#include "ui/dialogs/widget_dialogs.h"
#include "ui/main_window/client_area.h"
#include "ui/main_window/cut_caption_tips.h"
#include "ui/main_window/tab_order.h"
#include "ui/panels/color_panel.h"
#include "ui/panels/color_thickness_panel.h"
#include "ui/panels/color_width_panel.h"
#include "ui/panels/number_panel.h"
#include "ui/panels/polygon_panel.h"
#include "ui/panels/polyline12_panel.h"
#include "ui/panels/polyline13_panel.h"
#include "ui/panels/polyline14_panel.h"
#include "ui/panels/size_flag_panel.h"
#include "ui/preview/preview_form.h"
#include "ui/widgets/brush_combo.h"
#include "ui/widgets/look.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTreeWidget>

namespace pelvar {

namespace {

QAction* NamedAction(QAction* action, const char* name) {
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// A menu and the action that stands for it in its parent menu are separate objects, so both get
// the name.
QMenu* NamedMenu(QMenu* menu, const char* name) {
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

// A null argument is replaced by WidgetDialogs, so dialogs_ starts out non-null; RunCommand relies
// on this when it shows an error.
MainForm::MainForm(std::unique_ptr<Dialogs> dialogs)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<WidgetDialogs>()) {
    setObjectName(QStringLiteral("MainForm"));
    setFont(EditorFont());
    BuildFrame();
    BuildMenu();
    BuildPanels();
    BuildProblemsAndStatus();

    // The pictures have to be in place first, because FillBrushCombo reads brushImages_.
    brushImages_ = StandardBrushImages();
    FillBrushCombo();
    InitEditorState(state_);
    // Set after InitEditorState, so that the initialisation cannot replace the directory found
    // here.
    state_.DataDir = FindDataDir(QCoreApplication::applicationDirPath().toStdString());
    setAcceptDrops(true);
    KeepKeysAndDropsForTheWindow();
    ShowFileState();

    adjustSize(); // the documented size, also the smallest; the window can grow and be maximised
    // The pointer is null when there is no screen; the window then keeps its default place. As
    // move() positions the window including its frame, the frame's rectangle is the one centred.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

// Defined here, where the includes above make complete the types that the unique_ptr members
// delete.
MainForm::~MainForm() = default;

void MainForm::BuildFrame() {
    client_ = new ClientArea(this);
    setCentralWidget(client_);

    tree_ = new QTreeWidget(client_);
    tree_->setObjectName(QStringLiteral("JvTreeView"));
    client_->SetTree(tree_);
    tree_->setHeaderHidden(true);
    // The view does not take ownership of a delegate; passing the tree as its parent is what
    // deletes it.
    tree_->setItemDelegate(new CutCaptionTips(tree_));
    FrameFocus(*tree_);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->hide();
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &MainForm::OnTreeSelectionChanged);
    BuildTreeFilter();

    title_ = new QLabel(client_);
    title_->setObjectName(QStringLiteral("Label2"));
    client_->SetTitle(title_);
    title_->setAlignment(Qt::AlignCenter);
    // Automatic detection could read a title containing tags as rich text; plain text shows it as
    // it is.
    title_->setTextFormat(Qt::PlainText);
    QFont titleFont = EditorFont(10);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    QPalette palette = title_->palette();
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80)); // navy
    title_->setPalette(palette);
}

void MainForm::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    // "&" marks each entry's Alt key (Alt+Ф opens "Файл").
    QMenu* file = NamedMenu(bar->addMenu(QStringLiteral("&Файл")), "N1");
    QAction* load = NamedAction(file->addAction(QStringLiteral("&Загрузить")), "N3");
    load->setShortcut(QKeySequence::Open);
    connect(load, &QAction::triggered, this, &MainForm::OnLoadChosen);
    QAction* save = NamedAction(file->addAction(QStringLiteral("&Сохранить")), "N4");
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &MainForm::OnSaveChosen);

    QMenu* saveAs = NamedMenu(file->addMenu(QStringLiteral("Сохранить &как")), "N7");
    saveAsMenu_ = saveAs->menuAction();
    // The submenu stays hidden until UpdateSaveAsMenu shows it. Its action is the object to hide,
    // since that action is the entry in the "Файл" menu.
    saveAsMenu_->setVisible(false);
    saveAs11_ = NamedAction(saveAs->addAction(QStringLiteral("Файл версии 1.&1")), "N111");
    saveAs12_ = NamedAction(saveAs->addAction(QStringLiteral("Файл версии 1.&2")), "N121");
    saveAs13_ = NamedAction(saveAs->addAction(QStringLiteral("Файл версии 1.&3")), "N131");
    for (QAction* entry : {saveAs11_, saveAs12_, saveAs13_})
        entry->setVisible(false);
    connect(saveAs11_, &QAction::triggered, this, &MainForm::OnSaveAs11Chosen);
    connect(saveAs12_, &QAction::triggered, this, &MainForm::OnSaveAs12Chosen);
    connect(saveAs13_, &QAction::triggered, this, &MainForm::OnSaveAs13Chosen);
    // A submenu cannot be triggered: the shortcut opens it beside the "Файл" menu's title.
    auto* saveAsKey = NamedAction(new QAction(this), "SaveAsKey");
    saveAsKey->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // An action that is in no menu receives its shortcut only through a widget it was added to,
    // here the window.
    addAction(saveAsKey);
    connect(saveAsKey, &QAction::triggered, this, [this, file, saveAs] {
        // The shortcut has its own action, which stays active while the submenu's entry is hidden
        // or greyed out, so both states are tested here.
        if (!saveAsMenu_->isVisible() || !saveAsMenu_->isEnabled())
            return;
        const QRect title = menuBar()->actionGeometry(file->menuAction());
        saveAs->popup(menuBar()->mapToGlobal(title.bottomLeft()));
    });

    recentMenu_ = NamedMenu(file->addMenu(QStringLiteral("&Последние файлы")), "RecentMenu");
    UpdateRecentMenu();

    NamedAction(file->addSeparator(), "N5");
    QAction* exit = NamedAction(file->addAction(QStringLiteral("&Выход")), "N6");
    // The standard key QKeySequence::Quit has no binding on Windows, whereas this sequence works
    // there too.
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, this, &MainForm::OnExitChosen);
    BuildEditMenu();

    // The bar item itself runs the command; it has no menu.
    QAction* options = NamedAction(bar->addAction(QStringLiteral("&Настройки")), "N2");
    connect(options, &QAction::triggered, this, &MainForm::OnOptionsChosen);

    QMenu* help = NamedMenu(bar->addMenu(QStringLiteral("&Помощь")), "N8");
    // By default Qt hides a separator at the start of a menu, and this menu begins with one.
    help->setSeparatorsCollapsible(false);
    NamedAction(help->addSeparator(), "N9");
    QAction* about = NamedAction(help->addAction(QStringLiteral("&О программе")), "N10");
    connect(about, &QAction::triggered, this, &MainForm::OnAboutChosen);
    QAction* contents = NamedAction(help->addAction(QStringLiteral("&Справка")), "HelpContents");
    contents->setShortcut(QKeySequence::HelpContents);
    contents->setShortcutContext(Qt::ApplicationShortcut); // from the preview window as well
    connect(contents, &QAction::triggered, this, &MainForm::OnHelpChosen);
}

// "Правка", after "Файл": undo and redo of the applied edits, adding a parameter the file lacks.
void MainForm::BuildEditMenu() {
    QMenu* edit = NamedMenu(menuBar()->addMenu(QStringLiteral("П&равка")), "EditMenu");
    undo_ = NamedAction(edit->addAction(QStringLiteral("&Отменить")), "Undo");
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undo_, &QAction::triggered, this, &MainForm::OnUndoChosen);
    redo_ = NamedAction(edit->addAction(QStringLiteral("&Повторить")), "Redo");
    // Either sequence triggers redo; the first one is the one shown beside the menu entry.
    redo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(redo_, &QAction::triggered, this, &MainForm::OnRedoChosen);
    edit->addSeparator();
    addParameter_ =
        NamedAction(edit->addAction(QStringLiteral("&Добавить параметр…")), "AddParameter");
    connect(addParameter_, &QAction::triggered, this, &MainForm::OnAddParameterChosen);
}

void MainForm::BuildPanels() {
    QWidget* client = client_;
    PanelHost& host = *this;
    // Kept under its own type as well as in panels_, because FillBrushCombo needs its BrushPicker.
    polygonPanel_ = new PolygonPanel(client, host);
    panels_ = {new NumberPanel(client, host),
               new ColorPanel(client, host),
               new ColorThicknessPanel(client, host),
               new ColorWidthPanel(client, host),
               new SizeFlagPanel(client, host),
               new Polyline12Panel(client, host),
               polygonPanel_,
               new Polyline13Panel(client, host),
               new Polyline14Panel(client, host)};
    // Tab goes from the tree into the visible panel, through it as it is laid out, and back
    // (focusNextPrevChild; hidden panels are skipped).
    tabStops_ = {tree_};
    // tabStops_ becomes one flat list: the tree, then the stops of each panel in the order of
    // panels_. Registering the panel with the client area is what gives it its place on a resize.
    for (EditPanel* panel : panels_) {
        client_->AddPanel(panel);
        const std::vector<QWidget*> panelStops = TabStopsAsLaid(*panel);
        tabStops_.insert(tabStops_.end(), panelStops.begin(), panelStops.end());
    }
}

// Qt calls this for Tab and Shift+Tab. When the list yields no stop, Qt's own focus order applies.
// The focus reason passed on tells the widget the direction, which lets a line edit, for example,
// select its text.
bool MainForm::focusNextPrevChild(bool next) {
    QWidget* stop = NextTabStop(tabStops_, focusWidget(), next);
    if (!stop)
        return QMainWindow::focusNextPrevChild(next);
    stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void MainForm::FillBrushCombo() {
    // The qualified name is needed: inside the class the plain name finds this member, which takes
    // no arguments.
    pelvar::FillBrushCombo(*polygonPanel_->BrushPicker(), brushImages_);
}

// Offers the conversions that suit the version of the file in state_, so it has to run again when
// that version changes. For SkinVersion 12 the entries 1.1 and 1.3 show and 1.2 is hidden; for 14
// all three are hidden and the submenu is greyed out. A version outside 11 to 14 shows the submenu
// and leaves its entries as they were.
void MainForm::UpdateSaveAsMenu() {
    saveAsMenu_->setVisible(true);
    const int version = state_.SkinVersion;
    if (version < 11 || version > 14)
        return;
    // The entry of the file's own version is hidden; a version-1.4 file has no conversion.
    saveAs11_->setVisible(version == 12 || version == 13);
    saveAs12_->setVisible(version == 11 || version == 13);
    saveAs13_->setVisible(version == 11 || version == 12);
    // A submenu without entries shows greyed out rather than opening empty.
    saveAsMenu_->setEnabled(saveAs11_->isVisible() || saveAs12_->isVisible() ||
                            saveAs13_->isVisible());
}

// The command runs synchronously, so a lambda may capture the caller's locals by reference, as
// closeEvent does. Only exceptions derived from std::exception are caught; others pass through.
bool MainForm::RunCommand(const std::function<void()>& command) {
    bool done = true;
    try {
        command();
    } catch (const std::exception& error) {
        // Running out of memory gets a text made with the open file's name; other errors show
        // their own message.
        const std::string message =
            IsOutOfMemory(error) ? OutOfMemoryText(state_.OpenFileName) : error.what();
        dialogs_->ShowError(this, QString::fromStdString(message));
        done = false;
    }
    // This runs after a failed command too, since it may have changed the state before it threw.
    ShowFileState(); // a command may have loaded, changed or saved the file
    return done;
}

void MainForm::closeEvent(QCloseEvent* event) {
    // Starting from false, the window stays open both when the user declines and when ConfirmClose
    // throws before giving an answer.
    bool mayClose = false;
    if (!RunCommand([this, &mayClose] { mayClose = ConfirmClose(); }) || !mayClose) {
        event->ignore();
        return;
    }
    // The state is released only once closing is certain; an ignored event must leave it usable
    // for further editing.
    DoneEditorState(state_);
    // The preview goes now rather than with the form's destructor. RedrawPreview tests the
    // pointer, so a later redraw does nothing.
    preview_.reset();
    event->accept();
}

} // namespace pelvar
