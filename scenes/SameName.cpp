/*
 * Both searches and sameName compare through composedName, so differently composed accents match
 * while case and spaces still count.
 */
#include "scenes/SameName.h"

namespace scenes {

QString composedName(const QString& name) {
    return name.normalized(QString::NormalizationForm_C);
}

bool sameName(const QString& a, const QString& b) {
    return composedName(a) == composedName(b);
}

std::optional<qsizetype> positionOfName(const QStringList& names, const QString& name) {
    // Composed once here, since the loop composes every entry it visits.
    const QString wanted = composedName(name);
    for (qsizetype i = 0; i < names.size(); ++i)
        if (composedName(names[i]) == wanted)
            return i;
    return std::nullopt;
}

std::optional<qsizetype> positionOfScene(const QList<ManualPreset>& scenes, const QString& name) {
    const QString wanted = composedName(name);
    for (qsizetype i = 0; i < scenes.size(); ++i)
        if (composedName(scenes[i].Name) == wanted)
            return i;
    // Reached for an empty list too; position 0 is a match, so callers test the optional.
    return std::nullopt;
}

} // namespace scenes
