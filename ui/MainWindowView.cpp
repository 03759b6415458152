#include "ui/MainWindowView.h"

#include "ui/AccessibleRoles.h"
#include "ui/ContentView.h"
#include "ui/ElidedLabel.h"
#include "ui/FontScale.h"
#include "ui/MoveCommands.h"
#include "ui/MovementButtons.h"
#include "ui/NamePicker.h"
#include "ui/NamedImage.h"
#include "ui/PickerRow.h"
#include "ui/UpkeepActions.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace {

// Padding and spacing small enough for the movement column to fit the content's fixed height.
constexpr int kPadding = 6;
constexpr int kColumnSpacing = 4;
constexpr int kBottomSpace = 5;
constexpr int kBetweenColumns = 16;
constexpr int kBetweenRows = 10;
constexpr int kLogoPadding = 4;
constexpr QSize kNorqSize{80, 60};
constexpr QSize kTovikSize{100, 40};
// Above and below a squeezed button's text.
constexpr int kTextMargin = 4;

QHBoxLayout* row(Qt::Alignment itemAlignment, std::initializer_list<QWidget*> widgets) {
    auto* layout = new QHBoxLayout;
    layout->setSpacing(kColumnSpacing);
    for (QWidget* widget : widgets)
        layout->addWidget(widget, 0, itemAlignment);
    return layout;
}

} // namespace

MainWindowView::MainWindowView(ContentView& state, QWidget* parent)
    : QWidget(parent), state(state), content(new QWidget(this)) {
    ui::installAccessibleRoles();
    content->setObjectName(QStringLiteral("content"));
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* outer = new QHBoxLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    // Spacers that grow only after the content has reached its maximum keep it centred.
    outer->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    outer->addWidget(content, 0, Qt::AlignVCenter);
    outer->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));

    // The status line sits under the content; as much room above it, given up first when the
    // window is short, keeps the content centred.
    status = new ElidedLabel(this);
    status->setObjectName(QStringLiteral("status"));
    status->setAlignment(Qt::AlignCenter);
    const int statusHeight = status->fontMetrics().height() + 2 * kColumnSpacing;
    status->setFixedHeight(statusHeight);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addStretch(1);
    page->addSpacerItem(
        new QSpacerItem(0, statusHeight, QSizePolicy::Minimum, QSizePolicy::Preferred));
    page->addLayout(outer);
    page->addWidget(status);
    page->addStretch(1);

    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(kBetweenColumns);
    columns->addWidget(makeMovementColumn(), 0, Qt::AlignVCenter);
    columns->addWidget(makePickerColumn(), 1, Qt::AlignVCenter);

    auto* main = new QVBoxLayout(content);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addLayout(columns);
    main->addSpacing(kBottomSpace);

    fitContent();
    setTabOrder();
    connect(&state, &ContentView::changed, this, &MainWindowView::redraw);
    // The window stays usable while the camera takes its time; the cursor says it is busy.
    connect(&state, &ContentView::cameraBusyChanged, this, [this](bool busy) {
        if (busy)
            setCursor(Qt::BusyCursor);
        else
            unsetCursor();
    });
    redraw();
}

QWidget* MainWindowView::makeMovementColumn() {
    auto* column = new QWidget;
    int width = 0;
    const QList<QPushButton*> made = makeMovementButtons(state, column);
    for (size_t i = 0; i < movementButtons.size(); ++i) {
        movementButtons[i] = made[qsizetype(i)];
        width = std::max(width, movementButtons[i]->sizeHint().width());
    }
    // One width for all six keeps the arrows lined up as a cross. A style with tall buttons
    // gets them squeezed to fit the content's height, but never below their text: a larger
    // font makes the content taller instead.
    for (QPushButton* button : movementButtons) {
        button->setFixedWidth(width);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        button->setMinimumHeight(button->fontMetrics().height() + kTextMargin);
        button->setMaximumHeight(std::max(button->sizeHint().height(), button->minimumHeight()));
    }

    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(kColumnSpacing);
    auto addCentred = [layout](QHBoxLayout* each) {
        layout->addLayout(each);
        layout->setAlignment(each, Qt::AlignHCenter);
    };
    // The logos are drawn from their vector files, so they grow with the texts around them.
    const int logoPadding = ui::scaledToFont(*column, kLogoPadding);
    auto* norq = new NamedImage(QStringLiteral("LogoNorq"), ui::scaledToFont(*column, kNorqSize),
                                logoPadding);
    auto* tovik = new NamedImage(QStringLiteral("LogoTovik"), ui::scaledToFont(*column, kTovikSize),
                                 logoPadding);
    norq->setAccessibleName(QStringLiteral("Norq"));
    tovik->setAccessibleName(QStringLiteral("Tovik"));
    addCentred(row(Qt::AlignVCenter, {norq, tovik}));
    auto [up, left, right, down, zoomIn, zoomOut] = movementButtons;
    layout->addWidget(up, 0, Qt::AlignHCenter);
    addCentred(row(Qt::AlignBottom, {left, right}));
    layout->addWidget(down, 0, Qt::AlignHCenter);
    addCentred(row(Qt::AlignVCenter, {zoomIn, zoomOut}));
    return column;
}

QWidget* MainWindowView::makePickerColumn() {
    auto* column = new QWidget;
    centreRow = new PickerRow(PickerRow::Centre, column);
    classroomRow = new PickerRow(PickerRow::Classroom, column);
    sceneRow = new PickerRow(PickerRow::Scene, column);

    centreRow->chosen = [this](int64_t position) { state.selection().centreChosen(position); };
    classroomRow->chosen = [this](int64_t position) {
        state.selection().classroomChosen(position);
    };
    sceneRow->chosen = [this](int64_t position) { state.selection().sceneChosen(position); };
    centreRow->addClicked = [this] { state.store().anadirGrupo(); };
    centreRow->removeClicked = [this] { state.store().eliminarGrupo(); };
    classroomRow->addClicked = [this] { state.store().anadirSubgrupo(); };
    classroomRow->removeClicked = [this] { state.store().eliminarSubgrupo(); };
    sceneRow->addClicked = [this] { state.store().anadirEscena(); };
    sceneRow->removeClicked = [this] { state.store().eliminarEscena(); };

    // The upkeep commands of each row, on its context menu.
    const UpkeepActions upkeep = makeUpkeepActions(*this, state);
    centreRow->setContextMenuPolicy(Qt::ActionsContextMenu);
    centreRow->addAction(upkeep.renameCentre);
    classroomRow->setContextMenuPolicy(Qt::ActionsContextMenu);
    classroomRow->addAction(upkeep.renameClassroom);
    sceneRow->setContextMenuPolicy(Qt::ActionsContextMenu);
    sceneRow->addActions(upkeep.sceneActions());

    // The labels share one width so that the three drop-downs line up.
    int labelWidth = 0;
    for (PickerRow* each : {centreRow, classroomRow, sceneRow})
        labelWidth = std::max(labelWidth, each->label()->sizeHint().width());
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, kPadding, 0);
    layout->setSpacing(kBetweenRows);
    for (PickerRow* each : {centreRow, classroomRow, sceneRow}) {
        each->label()->setFixedWidth(labelWidth);
        layout->addWidget(each);
    }
    return column;
}

void MainWindowView::fitContent() {
    // The nominal sizes grow with a larger font, so that the drop-downs keep their room for
    // names, and are a floor, not a cage: what the layout needs at this font wins.
    const QSize need = content->layout()->minimumSize();
    const int height = std::max(ui::scaledToFont(*this, kHeight), need.height());
    content->setMinimumSize(std::max(ui::scaledToFont(*this, kMinimumWidth), need.width()), height);
    content->setMaximumSize(std::max(ui::scaledToFont(*this, kMaximumWidth), need.width()), height);
}

void MainWindowView::setTabOrder() {
    // Reading order: the movement column, then each row from its drop-down to its buttons.
    std::vector<QWidget*> chain(movementButtons.begin(), movementButtons.end());
    for (PickerRow* each : {centreRow, classroomRow, sceneRow})
        chain.insert(chain.end(), {each->picker(), each->addButton(), each->removeButton()});
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

int MainWindowView::statusHeight() const {
    return status->height();
}

void MainWindowView::redraw() {
    // The buttons are in the table's order.
    for (size_t i = 0; i < movementButtons.size(); ++i)
        movementButtons[i]->setEnabled(state.camera().moveAvailable(moveCommands()[i].move));
    const QString text = state.camera().statusText();
    // The label's accessible name is its text: QLabel tells screen readers of each new line
    // itself, so a second event here would have it read twice.
    status->setText(text);
    // The ungrouped centre cannot go, as it cannot be renamed: "Eliminar" would ask for nothing.
    centreRow->draw(state.selection().centreNames(), state.selection().selectedGrupo(), false,
                    false, state.selection().ungroupedCentreSelected());
    classroomRow->draw(state.selection().classroomNames(), state.selection().selectedSubgrupo(),
                       state.selection().ListaSubgrupoDisabled(), false,
                       state.selection().buttonRemoveSubgrupoDisabled());
    sceneRow->draw(state.selection().sceneNames(), state.selection().selectedEscena(),
                   state.selection().ListaEscenasDisabled(),
                   state.selection().buttonAddEscenaDisabled(),
                   state.selection().buttonRemoveEscenaDisabled());
}
