/*
 * Draws a compact window from the ContentView it refers to and sends clicks and keys back to it.
 * The constructor builds the fixed controls once and ends in redraw(), which runs again on each
 * changed() of the state. The scene buttons are replaced only when the scene names differ from
 * those last shown. A click on a scene therefore shows through the state's next changed(), not
 * directly.
 */
#include "ui/CompactView.h"

#include "ui/AccessibleRoles.h"
#include "ui/ContentView.h"
#include "ui/ElidedLabel.h"
#include "ui/FontScale.h"
#include "ui/MoveCommands.h"
#include "ui/MovementButtons.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int kMargin = 6;
constexpr int kSpacing = 4;

} // namespace

CompactView::CompactView(ContentView& state, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), state(state) {
    ui::installAccessibleRoles();
    setObjectName(QStringLiteral("compact"));
    setWindowTitle(tr("Norq. Vista compacta"));
    // Set before redraw(), since rebuildSceneButtons() works out the room for its labels from
    // maximumWidth().
    setMaximumWidth(ui::scaledToFont(*this, kMaximumWidth));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    // A column of its own keeps scene buttons made later above the movement buttons.
    sceneColumn = new QVBoxLayout;
    sceneColumn->setSpacing(kSpacing);
    layout->addLayout(sceneColumn);

    // Up, left, right, down as a cross; zoom in and out below it.
    moves = makeMovementButtons(state, this);
    auto* pad = new QGridLayout;
    pad->setSpacing(kSpacing);
    pad->addWidget(moves[0], 0, 0, 1, 2, Qt::AlignHCenter);
    pad->addWidget(moves[1], 1, 0);
    pad->addWidget(moves[2], 1, 1);
    pad->addWidget(moves[3], 2, 0, 1, 2, Qt::AlignHCenter);
    pad->addWidget(moves[4], 3, 0);
    pad->addWidget(moves[5], 3, 1);
    layout->addLayout(pad);

    lock = new QCheckBox(tr("Bloquear movimientos"), this);
    lock->setAccessibleName(lock->text());
    connect(lock, &QCheckBox::toggled, &state.camera(), &CameraControl::setLocked);
    layout->addWidget(lock);
    status = new ElidedLabel(this);
    status->setObjectName(QStringLiteral("status"));
    status->setAlignment(Qt::AlignCenter);
    layout->addWidget(status);
    layout->addStretch(1);

    connect(&state, &ContentView::changed, this, &CompactView::redraw);
    redraw();
    // Comes after redraw(), so that the height takes in the scene buttons.
    resize(maximumWidth(), sizeHint().height());
}

void CompactView::rebuildSceneButtons() {
    // Deleting a button also takes it out of sceneColumn, which is left empty for the new ones.
    qDeleteAll(scenes);
    scenes.clear();
    const QStringList& names = state.selection().sceneNames();
    const int room = maximumWidth() - ui::scaledToFont(*this, 2 * kMargin + 16);
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The label counts from 1, as the number keys do, while the click hands over i from 0: the
        // button "1 ..." chooses scene 0. Ampersands are doubled after the cut, so no pair is
        // split and Qt shows "&" instead of making a shortcut of it.
        const QString label = QString::number(i + 1) + u' ' + names[i];
        auto* button = new QPushButton(this);
        // Long names are cut in the middle; the tooltip and the accessible name keep them whole.
        button->setText(fontMetrics()
                            .elidedText(label, Qt::ElideMiddle, room)
                            .replace(u'&', QStringLiteral("&&")));
        button->setToolTip(names[i]);
        button->setAccessibleName(label);
        // A push button, not a toggle: pressing it, by mouse, key or a screen reader's action,
        // always recalls, and only one scene is ever the chosen one.
        button->setAutoDefault(false);
        // The captured i stays valid because a change in the names replaces all the buttons.
        connect(button, &QPushButton::clicked, &state,
                [this, i] { state.selection().sceneChosen(i); });
        sceneColumn->addWidget(button);
        scenes.append(button);
    }
    shownNames = names;
    // New buttons join the end of the focus chain, behind the lock, until this puts them first.
    setTabOrder();
}

void CompactView::setTabOrder() {
    QList<QWidget*> chain(scenes.cbegin(), scenes.cend());
    chain.append(QList<QWidget*>(moves.cbegin(), moves.cend()));
    chain.append(lock);
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void CompactView::redraw() {
    if (shownNames != state.selection().sceneNames() ||
        scenes.size() != state.selection().sceneNames().size())
        rebuildSceneButtons();
    for (qsizetype i = 0; i < scenes.size(); ++i) {
        // While the scene list is disabled no button is bold, whatever index is still selected.
        const bool chosen =
            !state.selection().ListaEscenasDisabled() && i == state.selection().selectedEscena();
        QFont font = scenes[i]->font();
        font.setBold(chosen);
        scenes[i]->setFont(font);
        scenes[i]->setAccessibleDescription(chosen ? tr("Escena elegida") : QString());
    }
    status->setText(state.camera().statusText());
    // The buttons are in the table's order.
    for (qsizetype i = 0; i < moves.size(); ++i)
        moves[i]->setEnabled(state.camera().moveAvailable(moveCommands()[size_t(i)].move));
    // Without the blocker, setChecked() would emit toggled and send the camera control the value
    // just read from it.
    const QSignalBlocker blocker(lock);
    lock->setChecked(state.camera().locked());
}

// Keypad digits count as well, but Ctrl+1 goes on to the base class. sceneKey() gets the digit
// itself: Key_3 - Key_0 is 3, not the index 2.
void CompactView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_9 &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        state.selection().sceneKey(key - Qt::Key_0);
    else if (key == Qt::Key_PageDown)
        state.selection().nextScene();
    else if (key == Qt::Key_PageUp)
        state.selection().previousScene();
    else if (key == Qt::Key_L && event->modifiers() == Qt::ControlModifier)
        state.camera().setLocked(!state.camera().locked());
    else
        QWidget::keyPressEvent(event);
}

void CompactView::closeEvent(QCloseEvent* event) {
    emit closed();
    QWidget::closeEvent(event);
}
