/*
 * Asks for names, checks them, and tells the user when a name or a change was not accepted. The
 * functions keep no state, and they show the warning themselves, so a caller only has to stop when
 * it gets no name, a false from stored() or a true from nameTaken(). Translations use the
 * "ContentView" context.
 */
#include "ui/EditingSteps.h"

#include "base/ConsoleLine.h"
#include "scenes/StoreEditing.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>

std::optional<QString> askName(const QString& question, bool becomesFolderName,
                               const QString& defaultText) {
    const QString name = askStringDialog(question, {}, defaultText);
    base::printLine(name);
    // A cancelled dialog gives empty text, so it leaves by this same check without a message.
    if (!scenes::isSceneName(name))
        return std::nullopt;
    if (becomesFolderName && !scenes::isFolderName(name)) {
        showWarning(QCoreApplication::translate(
            "ContentView", "El nombre de un centro o de un aula o espacio no puede contener «/» "
                           "ni «.»"));
        return std::nullopt;
    }
    return name;
}

// Hands the result on as a bool, so that a caller can report a failure and branch on it in one
// condition.
bool stored(const scenes::StoreResult& result, const QString& what, const QString& name) {
    if (!result)
        showWarning(what.arg(name), result.reason);
    return bool(result);
}

bool nameTaken(const QStringList& names, const QString& name, NameKind kind) {
    // Both sides are brought to one Unicode form first, so an "é" typed as one character matches
    // one stored as "e" plus an accent.
    const QString typed = name.normalized(QString::NormalizationForm_C);
    for (const QString& each : names) {
        const QString there = each.normalized(QString::NormalizationForm_C);
        if (there.compare(typed, Qt::CaseInsensitive) != 0)
            continue;
        const bool centre = kind == NameKind::Centre;
        // For a typed "aula 1", an existing "aula 1" gets the plain message, while "Aula 1" gets
        // the one about case.
        if (there == typed)
            showWarning(
                (centre ? QCoreApplication::translate("ContentView", "Ya existe un centro «%1»")
                        : QCoreApplication::translate("ContentView",
                                                      "Ya existe un aula o espacio «%1»"))
                    .arg(each));
        else
            showWarning(
                (centre ? QCoreApplication::translate(
                              "ContentView",
                              "Ya existe un centro «%1», que solo se diferencia en mayúsculas "
                              "y minúsculas")
                        : QCoreApplication::translate(
                              "ContentView",
                              "Ya existe un aula o espacio «%1», que solo se diferencia en "
                              "mayúsculas y minúsculas"))
                    .arg(each),
                QCoreApplication::translate("ContentView",
                                            "En Windows y macOS los dos nombres serían uno solo."));
        // The first match ends the search, so the user sees one warning at most.
        return true;
    }
    return false;
}
