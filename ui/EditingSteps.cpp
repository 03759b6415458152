#include "ui/EditingSteps.h"

#include "base/ConsoleLine.h"
#include "scenes/StoreEditing.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>

std::optional<QString> askName(const QString& question, bool becomesFolderName,
                               const QString& defaultText) {
    const QString name = askStringDialog(question, {}, defaultText);
    base::printLine(name);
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

bool stored(const scenes::StoreResult& result, const QString& what, const QString& name) {
    if (!result)
        showWarning(what.arg(name), result.reason);
    return bool(result);
}
