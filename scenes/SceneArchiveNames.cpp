#include "scenes/SceneArchiveNames.h"

#include "scenes/SameName.h"
#include "scenes/StoreScan.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>

namespace scenes {
namespace {

// The names of one store folder, each folder listed once however many entries it receives.
class StoreNames {
public:
    explicit StoreNames(const QString& store) : store(store) {}

    QString landing(const QString& path) {
        QString landed;
        for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
            const QString name = existing(landed, part);
            landed = landed.isEmpty() ? name : landed + u'/' + name;
        }
        return landed;
    }

private:
    struct Listing {
        QSet<QString> exact;
        QHash<QString, QString> byComposed;
    };

    QString existing(const QString& folder, const QString& name) {
        const Listing& names = listing(folder);
        if (names.exact.contains(name))
            return name;
        return names.byComposed.value(composedName(name), composedName(name));
    }

    const Listing& listing(const QString& folder) {
        if (const auto found = listings.constFind(folder); found != listings.cend())
            return *found;
        Listing names;
        const QString path = folder.isEmpty() ? store : store + u'/' + folder;
        // A folder that does not exist yet has no names to match.
        if (const auto entries = listFolder(QFile::encodeName(path))) {
            for (const FolderEntry& entry : *entries) {
                // A name that is not UTF-8 cannot be written back from its decoded form, and
                // no archive entry (always UTF-8) is that name anyway.
                if (QFile::encodeName(entry.name) != entry.native)
                    continue;
                names.exact.insert(entry.name);
                // The composed spelling first, then the first in name order.
                const QString key = composedName(entry.name);
                if (!names.byComposed.contains(key) || entry.name == key)
                    names.byComposed.insert(key, entry.name);
            }
        }
        return *listings.insert(folder, names);
    }

    const QString store;
    QHash<QString, Listing> listings;
};

} // namespace

void landOnStoreNames(QList<ArchiveEntry>& entries, const QString& store) {
    StoreNames names(store);
    for (ArchiveEntry& entry : entries)
        entry.path = names.landing(entry.path);
}

} // namespace scenes
