/*
 * Sorts name lists in place by code-point keys built once per name; the two public functions
 * differ only in the key text.
 */
#include "scenes/NameOrder.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace scenes {
namespace {

// UTF-32, because UTF-16 code units do not sort like code points above U+FFFF.
QList<uint> codePoints(const QString& text) {
    // Composing first gives "A" plus U+0301 the same key as U+00C1, which sorts after "Z"
    // (U+005A).
    return text.normalized(QString::NormalizationForm_C).toUcs4();
}

void sortByKey(QStringList& names, const std::function<QString(const QString&)>& keyText) {
    std::vector<std::pair<QList<uint>, QString>> keyed;
    keyed.reserve(static_cast<size_t>(names.size()));
    for (const QString& name : names)
        keyed.emplace_back(codePoints(keyText(name)), name);
    // Stability matters for equal keys: "Aula" and "AULA" both become "aula" for classrooms.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[static_cast<size_t>(i)].second);
}

} // namespace

void sortCentreNames(QStringList& names) {
    sortByKey(names, [](const QString& name) { return name; });
}

void sortClassroomNames(QStringList& names) {
    // Only the key is lowered; the listed name keeps its case.
    sortByKey(names, [](const QString& name) { return name.toLower(); });
}

} // namespace scenes
