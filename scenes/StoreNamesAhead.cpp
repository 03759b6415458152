/*
 * Lists the store on a second thread, which alone touches the catalogue, unread files and lines
 * until a join hands them over.
 */
#include "scenes/StoreNamesAhead.h"

#include "base/ConsoleLine.h"
#include "scenes/Documents.h"
#include "scenes/ImportJournal.h"

#include <utility>

namespace scenes {

NamesAhead::NamesAhead() {
    const QString documents = documentsFolder();
    if (!documents.isEmpty() && journalPresent(documents))
        return;
    thread = std::thread([this] {
        base::ThreadLineCapture capture;
        catalogue = catalogueOfNames(unread);
        lines = std::move(capture.lines);
    });
}

NamesAhead::~NamesAhead() {
    if (thread.joinable())
        thread.join();
}

std::optional<SceneCatalogue> NamesAhead::take(UnreadFiles& taken) {
    if (!thread.joinable())
        return std::nullopt;
    // Joining comes before the results are read, and leaves the thread unjoinable, so a second
    // call returns nothing.
    thread.join();
    for (const QString& line : std::as_const(lines))
        base::printLine(line);
    lines.clear();
    taken = std::move(unread);
    return std::move(catalogue);
}

} // namespace scenes
