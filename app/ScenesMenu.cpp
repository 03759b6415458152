/*
 * Builds the scenes menu and keeps it in step with the selected classroom. The fixed entries are
 * made once, while the numbered ones come from makeSceneItems and are replaced by a closure that
 * runs at the end of the build and again on each ContentView::changed. The closure remembers the
 * names it last built from, so a change that leaves them alone only refreshes what is enabled or
 * visible. Triggered actions go to the state's selection.
 */
#include "app/ScenesMenu.h"

#include "ui/ContentView.h"
#include "ui/UpkeepActions.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <memory>

namespace {

// One per digit key from 1 to 9; a tenth scene gets no item here.
constexpr int kSceneKeys = 9;

QString translated(const char* text) {
    return QCoreApplication::translate("ScenesMenu", text);
}

// Scene keys work in every window of the application (the compact view too); a modal
// dialog still takes them first, and a text field keeps its digits.
QAction* addShortcutAction(QMenu& menu, const QString& title, QList<QKeySequence> keys) {
    QAction* action = menu.addAction(title);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::ApplicationShortcut);
    return action;
}

// A long name cut in the middle to this many average characters, so the menu stays narrow.
constexpr int kNameRoom = 40;

// One item per scene, "&1 Pizarra" ..., placed before `end`: the digit is both its key and,
// in the open menu, its access key.
QList<QAction*> makeSceneItems(QMenu& menu, QAction* end, ContentView& state) {
    QList<QAction*> items;
    const QStringList& names = state.selection().sceneNames();
    const QFontMetrics metrics = menu.fontMetrics();
    for (int i = 0; i < kSceneKeys && i < names.size(); ++i) {
        const int number = i + 1;
        // Qt's digit keys have consecutive values, so i = 2 gives number 3 and Qt::Key_3.
        const auto key = Qt::Key(Qt::Key_1 + i);
        // Shortened before the ampersands are doubled, so that the cut cannot split a pair and the
        // width measured is that of the text shown.
        const QString name =
            metrics.elidedText(names[i], Qt::ElideMiddle, kNameRoom * metrics.averageCharWidth());
        // A single "&" marks the access key, so one in the name is doubled to show as itself: "Luz
        // & voz" as second scene becomes "&2 Luz && voz".
        auto* item = new QAction(u'&' + QString::number(number) + u' ' +
                                     QString(name).replace(u'&', QStringLiteral("&&")),
                                 &menu);
        // A keypad digit arrives with its own modifier and would not match the plain key.
        item->setShortcuts({QKeySequence(key), QKeySequence(Qt::KeypadModifier | key)});
        item->setShortcutContext(Qt::ApplicationShortcut);
        QObject::connect(item, &QAction::triggered, &state,
                         [&state, number] { state.selection().sceneKey(number); });
        menu.insertAction(end, item);
        items.append(item);
    }
    return items;
}

} // namespace

void insertScenesMenu(QMenuBar& bar, QAction* before, ContentView& state) {
    auto* menu = new QMenu(translated(QT_TRANSLATE_NOOP("ScenesMenu", "E&scenas")), &bar);
    bar.insertMenu(before, menu);
    // Also the fixed point before which the scene items are inserted at every rebuild; hidden when
    // there are none.
    QAction* itemsEnd = menu->addSeparator();
    QAction* next =
        addShortcutAction(*menu, translated(QT_TRANSLATE_NOOP("ScenesMenu", "Escena &siguiente")),
                          {QKeySequence(Qt::Key_PageDown)});
    QAction* previous =
        addShortcutAction(*menu, translated(QT_TRANSLATE_NOOP("ScenesMenu", "Escena &anterior")),
                          {QKeySequence(Qt::Key_PageUp)});
    QObject::connect(next, &QAction::triggered, &state.selection(), &SelectionModel::nextScene);
    QObject::connect(previous, &QAction::triggered, &state.selection(),
                     &SelectionModel::previousScene);
    menu->addSeparator();
    const UpkeepActions upkeep = makeUpkeepActions(*menu, state);
    menu->addActions(upkeep.sceneActions());
    menu->addSeparator();
    menu->addActions({upkeep.renameClassroom, upkeep.renameCentre});

    struct Built {
        QStringList names;
        QList<QAction*> items;
    };
    // Shared because the connection keeps its own copy of the closure. With separate records, the
    // copy would not know of the items made by the direct call below and would add a second set.
    auto built = std::make_shared<Built>();
    auto follow = [menu, itemsEnd, next, previous, built, &state] {
        const bool scenes = !state.selection().sceneNames().isEmpty();
        next->setEnabled(scenes);
        previous->setEnabled(scenes);
        itemsEnd->setVisible(scenes);
        if (built->names == state.selection().sceneNames())
            return;
        // Deleting an action also takes it out of the menu. The old ones go first, so that no two
        // actions claim the same digit, which Qt would treat as ambiguous.
        qDeleteAll(built->items);
        built->items = makeSceneItems(*menu, itemsEnd, state);
        built->names = state.selection().sceneNames();
    };
    QObject::connect(&state, &ContentView::changed, menu, follow);
    follow();
}
