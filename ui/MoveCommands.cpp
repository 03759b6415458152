/*
 * Keeps the texts and keys of the six moves in one static table and translates the texts only when
 * asked. QT_TRANSLATE_NOOP merely marks the Spanish source strings for the translation tools; the
 * text methods call translate() each time, so a translator installed after the table was built
 * still takes effect. Both lookup functions return references into that table.
 */
#include "ui/MoveCommands.h"

#include <QCoreApplication>

QString MoveCommand::buttonText() const {
    return QCoreApplication::translate("MovementButtons", button);
}

QString MoveCommand::buttonDescription() const {
    return QCoreApplication::translate("MovementButtons", description);
}

// The context has to match the one marked in the table, or the lookup fails and the Spanish source
// text comes back.
QString MoveCommand::menuText() const {
    return QCoreApplication::translate("MainMenu", menuItem);
}

const std::array<MoveCommand, 6>& moveCommands() {
    static const std::array<MoveCommand, 6> commands = {{
        {Move::Up, QT_TRANSLATE_NOOP("MovementButtons", "Arriba"),
         QT_TRANSLATE_NOOP("MovementButtons", "Mover la cámara hacia arriba"),
         QT_TRANSLATE_NOOP("MainMenu", "A&rriba"), QKeySequence(Qt::CTRL | Qt::Key_Up)},
        {Move::Left, QT_TRANSLATE_NOOP("MovementButtons", "Izquierda"),
         QT_TRANSLATE_NOOP("MovementButtons", "Mover la cámara hacia la izquierda"),
         QT_TRANSLATE_NOOP("MainMenu", "&Izquierda"), QKeySequence(Qt::CTRL | Qt::Key_Left)},
        {Move::Right, QT_TRANSLATE_NOOP("MovementButtons", "Derecha"),
         QT_TRANSLATE_NOOP("MovementButtons", "Mover la cámara hacia la derecha"),
         QT_TRANSLATE_NOOP("MainMenu", "&Derecha"), QKeySequence(Qt::CTRL | Qt::Key_Right)},
        {Move::Down, QT_TRANSLATE_NOOP("MovementButtons", "Abajo"),
         QT_TRANSLATE_NOOP("MovementButtons", "Mover la cámara hacia abajo"),
         QT_TRANSLATE_NOOP("MainMenu", "A&bajo"), QKeySequence(Qt::CTRL | Qt::Key_Down)},
        {Move::ZoomIn, QT_TRANSLATE_NOOP("MovementButtons", "Acercar"),
         QT_TRANSLATE_NOOP("MovementButtons", "Acercar la imagen"),
         QT_TRANSLATE_NOOP("MainMenu", "A&cercar"), QKeySequence(QKeySequence::ZoomIn)},
        {Move::ZoomOut, QT_TRANSLATE_NOOP("MovementButtons", "Alejar"),
         QT_TRANSLATE_NOOP("MovementButtons", "Alejar la imagen"),
         QT_TRANSLATE_NOOP("MainMenu", "A&lejar"), QKeySequence(QKeySequence::ZoomOut)},
    }};
    return commands;
}

// Searches by value, because the table follows the column's order and not necessarily the enum's.
const MoveCommand& moveCommand(Move move) {
    for (const MoveCommand& command : moveCommands())
        if (command.move == move)
            return command;
    // A move without a row would get the first entry, Up.
    return moveCommands().front();
}
