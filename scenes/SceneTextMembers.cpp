/*
 * Counts the run of leading marks, then cuts it in one step.
 */
#include "scenes/SceneTextMembers.h"

QString withoutLeadingByteOrderMarks(QString text) {
    qsizetype marks = 0;
    while (marks < text.size() && text[marks] == QChar(0xFEFF))
        ++marks;
    if (marks > 0)
        text.remove(0, marks);
    return text;
}
